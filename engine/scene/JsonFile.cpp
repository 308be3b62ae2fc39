/*
 * Reads a whole file into memory and parses it, turning parser errors into SceneError so that
 * callers handle one type for both steps.
 */
#include "engine/scene/JsonFile.h"

#include <filesystem>
#include <fstream>

#include "engine/scene/SceneError.h"

namespace rb {

namespace {

std::string ReadText(const std::string& path) {
    std::error_code ec;
    // Checked first because opening a folder as a stream can succeed on some platforms.
    if (std::filesystem::is_directory(path, ec)) throw SceneError("is a folder, not a file");
    // Opening at the end lets tellg give the size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw SceneError("cannot read the file");
    std::streamoff size = in.tellg();
    if (size < 0) throw SceneError("cannot read the file");
    std::string text(static_cast<size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size())))
        throw SceneError("cannot read the file");
    return text;
}

}  // namespace

JsonTree ReadJsonFile(const std::string& path) {
    std::string text = ReadText(path);
    try {
        return JsonTree::Parse(text);
    } catch (const JsonError& e) {
        throw SceneError(e.what());
    }
}

}  // namespace rb
