#include "FontConfiguration.h"

#include <fontconfig/fontconfig.h>
#include <thread>

namespace FontConfiguration {

namespace {

// The rules of a usual desktop's configuration that take effect on the bundled faces (the
// system's files, read whole, cost several milliseconds at every start): grey antialiasing, slight
// hinting and the default LCD filter unless the request says otherwise; and a slanted or
// emboldened face where a style is asked for that no bundled face has (the script face has
// only its medium italic). No font folder: the faces come from the program itself.
constexpr char rules[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="pattern">
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
  </match>
  <match target="font">
    <test name="slant"><const>roman</const></test>
    <test target="pattern" name="slant" compare="not_eq"><const>roman</const></test>
    <edit name="matrix" mode="assign">
      <times><name>matrix</name><matrix><double>1</double><double>0.2</double><double>0</double><double>1</double></matrix></times>
    </edit>
    <edit name="slant" mode="assign"><const>oblique</const></edit>
    <edit name="embeddedbitmap" mode="assign"><bool>false</bool></edit>
  </match>
  <match target="font">
    <test name="weight" compare="less_eq"><const>medium</const></test>
    <test target="pattern" name="weight" compare="more_eq"><const>bold</const></test>
    <edit name="embolden" mode="assign"><bool>true</bool></edit>
    <edit name="weight" mode="assign"><const>bold</const></edit>
  </match>
</fontconfig>
)";

struct Builder {
    std::thread thread;
    void join()
    {
        if (thread.joinable())
            thread.join();
    }
    ~Builder() { join(); }
};

Builder &builder()
{
    static Builder instance;
    return instance;
}

} // namespace

void prepare()
{
    builder().join();
    builder().thread = std::thread([] {
        FcConfig *config = FcConfigCreate();
        if (!config)
            return;
        if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(rules), FcFalse) &&
            FcConfigBuildFonts(config))
            FcConfigSetCurrent(config); // takes a reference of its own
        FcConfigDestroy(config);       // ours: fontconfig frees the configuration when it is replaced
    });
}

void wait() { builder().join(); }

} // namespace FontConfiguration
