// Placeholders replaced in an office document's XML, and office archives with folders.
#include "platform/Error.h"
#include "platform/OfficeMerge.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <libxml/parser.h>
#include <libxml/tree.h>

using namespace tulva::platform;

namespace {

const QHash<QString, QString> kValores = {
    {"NOME", "Ana & Filhos <Ltda>"}, {"CIDADE", "Cuiabá"}, {"LAÇO", "<<LAÇO>> e <<CIDADE>>"}, {"VAZIO", ""},
    {"CONTROLE", QString::fromUtf8("A\tB\n\x01\x0b" "C\x0c\x1f" "D\xef\xbf\xbe" "E")}};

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
        {"a tag ends at its own \">\", not one inside a quoted value",
         "<text:p text:style-name=\"P>1\" x='a>\"b'>&lt;&lt;CIDADE&gt;&gt;</text:p>",
         "<text:p text:style-name=\"P>1\" x='a>\"b'>Cuiabá</text:p>"},
        {"the template's references stay as written", "<text:p>a&#13;&#xE9;&quot;&apos; &lt;&lt;CIDADE&gt;&gt;&#9;&amp;</text:p>",
         "<text:p>a&#13;&#xE9;&quot;&apos; Cuiabá&#9;&amp;</text:p>"},
        {"characters XML forbids are dropped from a value", "<text:p>&lt;&lt;CONTROLE&gt;&gt;</text:p>",
         "<text:p>A\tB\nCDE</text:p>"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(replacePlaceholders(c.xml, kValores), c.esperado) << c.nome;
}

// The texts of the paragraphs of a document a strict XML parser reads, or an error.
QStringList TextosDosParagrafos(const QByteArray& xml, QString* erro)
{
    xmlDoc* doc = xmlReadMemory(xml.constData(), int(xml.size()), "content.xml", "UTF-8",
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) {
        const xmlError* e = xmlGetLastError();
        *erro = e && e->message ? QString::fromUtf8(e->message).trimmed() : QStringLiteral("not XML");
        return {};
    }
    QStringList textos;
    for (xmlNode* p = xmlDocGetRootElement(doc)->children; p; p = p->next) {
        if (p->type != XML_ELEMENT_NODE) continue;
        xmlChar* texto = xmlNodeGetContent(p);
        textos.append(QString::fromUtf8(reinterpret_cast<const char*>(texto)));
        xmlFree(texto);
    }
    xmlFreeDoc(doc);
    return textos;
}

TEST(OfficeMerge, WellFormedXmlInGivesWellFormedXmlOutWhateverTheValues)
{
    // A placeholder in one run after a tag whose quoted values hold ">" and quotes, one split over
    // runs, and a template reference beside each; a comment and a CDATA section between them.
    const QByteArray modelo =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<office:text xmlns:office=\"urn:o\" xmlns:text=\"urn:t\">"
        "<text:p text:style-name=\"P>1\" text:class='a\">b'>&lt;&lt;V&gt;&gt;&#13;</text:p>"
        "<!-- <<V>> --><text:p><text:span>[&lt;&lt;</text:span><text:span a=\"&gt;\">V&gt;&gt;]</text:span></text:p>"
        "<text:p><![CDATA[<<V>>]]>&#x1F600;&lt;&lt;v&gt;&gt;</text:p></office:text>";
    QString erro;
    ASSERT_EQ(TextosDosParagrafos(modelo, &erro).size(), 3) << erro.toStdString();

    QString todosControles;
    for (char16_t c = 1; c < 0x20; ++c) todosControles += QChar(c);
    struct Caso {
        const char* caso;
        QString valor;
        QString lido;   // what a reader finds where the value went
    };
    const Caso casos[] = {
        {"every C0 control", todosControles + u'x', QStringLiteral("\t\n\rx")},
        {"non-characters", QStringLiteral("a") + QChar(0xFFFE) + QChar(0xFFFF) + u'b', QStringLiteral("ab")},
        {"lone surrogates", QStringLiteral("a") + QChar(0xD800) + u'b' + QChar(0xDC00) + u'c', QStringLiteral("abc")},
        {"a reversed pair", QStringLiteral("a") + QChar(0xDE00) + QChar(0xD83D) + u'b', QStringLiteral("ab")},
        {"markup, quotes and placeholders", QStringLiteral("]]> & <x> \" ' <<V>> &amp; &#1;"),
         QStringLiteral("]]> & <x> \" ' <<V>> &amp; &#1;")},
        {"beyond the basic plane", QString::fromUtf8("\xf0\x9f\x90\x82 boi"), QString::fromUtf8("\xf0\x9f\x90\x82 boi")},
        {"empty", QString(), QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const QByteArray saida = replacePlaceholders(modelo, {{"V", c.valor}});
        QString erro;
        const QStringList textos = TextosDosParagrafos(saida, &erro);
        ASSERT_EQ(textos.size(), 3) << erro.toStdString() << "\n" << saida.toStdString();
        // The raw carriage return of the value is read as a line feed, as XML says; the
        // template's "&#13;" stays one.
        QString lido = c.lido;
        lido.replace(u'\r', u'\n');
        EXPECT_EQ(textos[0], lido + u'\r');
        EXPECT_EQ(textos[1], u'[' + lido + u']');
        EXPECT_EQ(textos[2], QStringLiteral("<<V>>") + QString::fromUtf8("\xf0\x9f\x98\x80") + lido);
    }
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
