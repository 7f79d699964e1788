#pragma once

// What the document-model tests share: the library on the test login, the model rows, and
// office documents made from their XML.
#include "frame/FrameTestSupport.h"
#include "frame/Rotinas.h"
#include "ModeloOdt.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QString>

#include <memory>

namespace tulva::test {


// A DOCX whose one paragraph per entry of paragrafos is the given run XML (<w:r>...</w:r>).
inline QByteArray ModeloDocx(const QString& pasta, const QStringList& paragrafos)
{
    QString corpo;
    for (const QString& p : paragrafos) corpo += QStringLiteral("<w:p>%1</w:p>").arg(p);
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("fixture.docx"));
    platform::WriteZip(arquivo,
        {{"[Content_Types].xml",
          R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
          R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
          R"(<Default Extension="xml" ContentType="application/xml"/>)"
          R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>)"},
         {"_rels/.rels",
          R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
          R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>)"},
         {"word/document.xml",
          (R"(<?xml version="1.0" encoding="UTF-8"?><w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)"
           + corpo + "</w:body></w:document>").toUtf8()}},
        platform::ZipNames::Folders);
    QFile f(arquivo);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The text of a document's body part, with its markup removed.
inline QString TextoDocumento(const QString& arquivo)
{
    for (const platform::ZipEntry& e : platform::ReadZip(arquivo))
        if (e.name == u"content.xml" || e.name == u"word/document.xml") {
            QString xml = QString::fromUtf8(e.content);
            xml.replace(QRegularExpression(QStringLiteral("</(text|w):p>")), QStringLiteral("\n"));
            xml.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
            return xml.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        }
    return {};
}

// Models of three groups: group 1 holds the test login, group 2 another user, group 3 a row "%"
// (a pattern, which must not let anyone in). Folder 1 is group 1's, 2 group 2's, 3 group 3's.
class ModelosFixture : public ::testing::Test {
protected:
    std::unique_ptr<BibliotecaConectada> biblioteca;
    QTemporaryDir pasta;
    platform::Connection& banco() { return biblioteca->banco(); }

    void SetUp() override
    {
        biblioteca = std::make_unique<BibliotecaConectada>();
        banco().execute(R"(DO $limpa$ BEGIN
            DELETE FROM tulva.modelo_documento_parametro; DELETE FROM tulva.modelo_documento_query;
            DELETE FROM tulva.modelo_documento; DELETE FROM tulva.grupo_documento_usuario;
            DELETE FROM tulva.grupo_documento_pasta;
        END $limpa$)");
        banco().execute(R"(INSERT INTO tulva.grupo_documento_pasta VALUES (1, 1, 'Contratos'), (2, 2, 'Fiscal'), (3, 3, 'Todos'))");
        banco().execute(R"(INSERT INTO tulva.grupo_documento_usuario VALUES (1, :eu), (2, 'OUTRO_USUARIO'), (3, '%'), (3, '_%'))",
                        {{"eu", QStringLiteral("  %1 ").arg(frame::UsuarioBanco(banco()).toLower())}});
    }
    void modelo(qint64 id, qint64 pasta, const QString& tipo, const QString& arquivo, const QByteArray& conteudo,
                const QString& descricao = QStringLiteral("Contrato de compra"))
    {
        banco().execute(R"(INSERT INTO tulva.modelo_documento VALUES (:id, :descricao, :tipo, :modelo, :arquivo, :pasta))",
                        {{"id", id}, {"descricao", descricao}, {"tipo", tipo}, {"modelo", conteudo}, {"arquivo", arquivo}, {"pasta", pasta}});
    }
    void consulta(qint64 id, qint64 modelo, const QString& nome, const QString& sql, qint64 master = 0, int pesquisa = 0)
    {
        banco().execute(R"(INSERT INTO tulva.modelo_documento_query VALUES (:id, :modelo, :nome, :sql, :master, :pesquisa))",
                        {{"id", id}, {"modelo", modelo}, {"nome", nome}, {"sql", sql}, {"master", master}, {"pesquisa", pesquisa}});
    }
    void parametro(qint64 modelo, const QString& nome, const QString& tipo, int ordem, const QString& valor = {},
                   int tamanho = 120, int pesquisa = 0, QVariant consulta = {}, int interno = 0)
    {
        banco().execute(R"(INSERT INTO tulva.modelo_documento_parametro
                             VALUES (:modelo, :nome, :label, :tipo, :valor, :tamanho, :ordem, :pesquisa, :consulta, :interno))",
                        {{"modelo", modelo}, {"nome", nome}, {"label", nome.toLower()}, {"tipo", tipo}, {"valor", valor},
                         {"tamanho", tamanho}, {"ordem", ordem}, {"pesquisa", pesquisa}, {"consulta", consulta}, {"interno", interno}});
    }
};

} // namespace tulva::test
