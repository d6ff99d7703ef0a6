// The sub-commands of korva-font; each takes the arguments after its name and returns
// the exit code.
#pragma once

#include <span>
#include <string>

using CommandArgs = std::span<const std::string>;

// Entry points that share one signature: each takes a read-only view of strings that the caller
// must keep alive during the call, and hands back an int. The conversions come in from and to
// pairs, except from_outline_command, which has no counterpart for writing.
int check_command(CommandArgs args);
int dump_command(CommandArgs args);
int build_command(CommandArgs args);
int diff_command(CommandArgs args);
int render_command(CommandArgs args);
int from_hershey_command(CommandArgs args);
int to_hershey_command(CommandArgs args);
int text_command(CommandArgs args);
int from_svgfont_command(CommandArgs args);
int to_svgfont_command(CommandArgs args);
int from_lff_command(CommandArgs args);
int to_lff_command(CommandArgs args);
int from_outline_command(CommandArgs args);
int from_cxf_command(CommandArgs args);
int to_cxf_command(CommandArgs args);
int from_shp_command(CommandArgs args);
int to_shp_command(CommandArgs args);
int from_shx_command(CommandArgs args);
int to_shx_command(CommandArgs args);
