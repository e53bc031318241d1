/*
 * Loads and saves text and XML through DataFiles, raising an error when a read or write fails.
 * XMLDataFileSO takes its path from the PersistentDataFileSO it refers to. That asset's OnEnable
 * creates a file that is not there yet, so it has to run before the XML one reads.
 */
#include "core/util/data_file_assets.h"

#include "platform/data_files.h"

namespace qm {
namespace {

// The view points into `path` and must not outlive it. One slash goes: "/a.xml" gives "a.xml".
std::string_view DataFileName(std::string_view path) {
    return path.substr(path.starts_with('/') ? 1 : 0);
}

std::string ReadOrFail(std::string_view file) {
    std::optional<std::string> text = DataFiles::Read(file);
    if (!text) Fail("cannot read {}", file);
    return std::move(*text);
}

void WriteOrFail(std::string_view file, std::string_view text) {
    if (!DataFiles::Write(file, text)) Fail("cannot write {}", file);
}

}  // namespace

QM_REGISTER(PersistentDataFileSO);
QM_REGISTER(XMLDataFileSO);
QM_REGISTER(CacheDependentBehaviour);

void PersistentDataFileSO::Describe(Fields& fields) {
    fields.Add("DefaultContent", DefaultContent);
    fields.Require("RelativePath", RelativePath);
}

void PersistentDataFileSO::OnEnable() {
    // DefaultContent only fills a gap, so what was saved earlier survives the next load.
    if (!DataFiles::Size(Path())) WriteOrFail(Path(), DefaultContent);
}

std::string_view PersistentDataFileSO::Path() const {
    return DataFileName(RelativePath);
}

void XMLDataFileSO::Describe(Fields& fields) {
    fields.Require("File", File);
    fields.Operation("Save", &XMLDataFileSO::Save);
}

void XMLDataFileSO::OnEnable() {
    Document = XmlElement::Parse(ReadOrFail(File->Path()));
}

void XMLDataFileSO::Save() {
    WriteOrFail(File->Path(), Document.ToText());
}

std::string CacheDependentBehaviour::CacheContent() const {
    return ReadOrFail(DataFileName(CacheRelativeFilePath));
}

}  // namespace qm
