// Placeholders replaced in an office document's XML, and office archives with folders.
#include "platform/Error.h"
#include "platform/OfficeMerge.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace tulva::platform;

namespace {

const QHash<QString, QString> kValores = {
    {"NOME", "Ana & Filhos <Ltda>"}, {"CIDADE", "Cuiabá"}, {"LAÇO", "<<LAÇO>> e <<CIDADE>>"}, {"VAZIO", ""}};

TEST(OfficeMerge, ReplacesPlaceholdersWithinAndAcrossRunsOfOneParagraphOnce)
{
    struct Caso { const char* nome; QByteArray xml; QByteArray esperado; };
    const Caso casos[] = {
        {"one run of an ODT paragraph", "<text:p>Sr. &lt;&lt;NOME&gt;&gt;, de &lt;&lt;CIDADE>></text:p>",
         "<text:p>Sr. Ana &amp; Filhos &lt;Ltda&gt;, de Cuiabá</text:p>"},
        {"split over three DOCX runs", "<w:p><w:r><w:t>A &lt;&lt;CI</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>DA</w:t></w:r><w:r><w:t>DE&gt;&gt; fim</w:t></w:r></w:p>",
         "<w:p><w:r><w:t>A Cuiabá</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t></w:t></w:r><w:r><w:t> fim</w:t></w:r></w:p>"},
        {"name compared in upper case", "<text:p>&lt;&lt;cidade&gt;&gt;</text:p>", "<text:p>Cuiabá</text:p>"},
        {"a value holding placeholders is written as it stands", "<text:p>&lt;&lt;LAÇO&gt;&gt;</text:p>",
         "<text:p>&lt;&lt;LAÇO&gt;&gt; e &lt;&lt;CIDADE&gt;&gt;</text:p>"},
        {"an empty value", "<text:p>[&lt;&lt;VAZIO&gt;&gt;]</text:p>", "<text:p>[]</text:p>"},
        {"an unknown name stays", "<text:p>&lt;&lt;OUTRO&gt;&gt; &lt;&lt;NOME</text:p>", "<text:p>&lt;&lt;OUTRO&gt;&gt; &lt;&lt;NOME</text:p>"},
        {"no placeholder across paragraphs", "<w:p><w:r><w:t>&lt;&lt;CI</w:t></w:r></w:p><w:p><w:r><w:t>DADE&gt;&gt;</w:t></w:r></w:p>",
         "<w:p><w:r><w:t>&lt;&lt;CI</w:t></w:r></w:p><w:p><w:r><w:t>DADE&gt;&gt;</w:t></w:r></w:p>"},
        {"attributes and comments untouched", "<text:p text:style-name=\"&lt;&lt;NOME&gt;&gt;\"><!-- <<NOME>> -->&lt;&lt;NOME&gt;&gt;</text:p>",
         "<text:p text:style-name=\"&lt;&lt;NOME&gt;&gt;\"><!-- <<NOME>> -->Ana &amp; Filhos &lt;Ltda&gt;</text:p>"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(replacePlaceholders(c.xml, kValores), c.esperado) << c.nome;
}

TEST(OfficeMerge, MergesOnlyTheTextPartsOfTheArchive)
{
    const QByteArray texto = "<w:p><w:t>&lt;&lt;NOME&gt;&gt;</w:t></w:p>";
    const QList<ZipEntry> partes = {{"[Content_Types].xml", texto}, {"word/document.xml", texto},
                                    {"word/header1.xml", texto}, {"word/media/x.xml", texto}, {"content.xml", texto}};
    const auto mesclado = mergeOfficeDocument(partes, kValores);
    const QByteArray trocado = "<w:p><w:t>Ana &amp; Filhos &lt;Ltda&gt;</w:t></w:p>";
    EXPECT_EQ(mesclado[0].content, texto);
    EXPECT_EQ(mesclado[1].content, trocado);
    EXPECT_EQ(mesclado[2].content, trocado);
    EXPECT_EQ(mesclado[3].content, texto);
    EXPECT_EQ(mesclado[4].content, trocado);
}

TEST(Zip, FolderNamesKeepTheirOrderAndStoreTheMimetypeUncompressed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("modelo.odt");
    const QByteArray mime = "application/vnd.oasis.opendocument.text";
    WriteZip(path, {{"mimetype", mime}, {"META-INF/manifest.xml", QByteArray(3000, 'm')}, {"Configurations2/toolbar/", {}},
                    {"content.xml", "<x/>"}},
             ZipNames::Folders);
    const auto entries = ReadZip(path);
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[1].name, "META-INF/manifest.xml");
    EXPECT_EQ(entries[2].name, "Configurations2/toolbar/");   // a folder's entry, as word processors keep them
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // An ODF reader finds the media type as plain bytes at offset 38 of the first local header.
    EXPECT_EQ(f.read(38 + mime.size()).mid(38), mime);
    for (const char* bad : {"../x.xml", "/abs.xml", "a//b.xml", "a/../b.xml", "a\\b.xml", "a//", "/", "../"})
        EXPECT_THROW(WriteZip(dir.filePath("mau.zip"), {{bad, "x"}}, ZipNames::Folders), Error) << bad;
}

} // namespace
