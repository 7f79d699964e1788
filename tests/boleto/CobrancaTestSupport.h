#pragma once

// Helpers of the collection component's tests: titles of a remittance, fixture records written at
// the layouts' positions (counted here as the banks' tables count them, not through the code's
// position tables), and files in a temporary folder.

#include "boleto/BoletoTestSupport.h"
#include "boleto/Titulo.h"

#include "platform/Error.h"

#include "platform/Ansi.h"
#include "support/PrintTexts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include <initializer_list>
#include <ostream>
#include <utility>

namespace tulva::boleto::test {

// A title of a remittance of bank `banco`: the title of TituloPadrao, of a firm, to a person.
inline TgbTitulo TituloRemessa(const char* banco)
{
    TgbTitulo t = TituloPadrao(banco);
    t.Cedente.Nome = QStringLiteral("Frigorífico Boa Carne Ltda");
    t.Cedente.TipoInscricao = tiPessoaJuridica;
    t.Cedente.NumeroCPFCGC = QStringLiteral("12345678000195");
    t.Carteira = QStringLiteral("109");
    t.EspecieDocumento = edDuplicataMercantil;
    t.Sacado.TipoInscricao = tiPessoaFisica;
    t.Sacado.NumeroCPFCGC = QStringLiteral("12345678901");
    t.Sacado.Nome = QStringLiteral("José da Silva");
    return t;
}

// The message of the platform error the call raises; empty when it raises none.
template <typename F>
QString Erro(F&& chamada)
{
    try {
        chamada();
    } catch (const platform::Error& e) {
        return e.message();
    }
    return {};
}

// A record of `largura` blanks with the texts placed at their 1-based positions.
inline QString Registro(int largura, std::initializer_list<std::pair<int, QString>> campos)
{
    QString r(largura, u' ');
    for (const auto& [inicio, texto] : campos) r.replace(inicio - 1, texto.size(), texto);
    return r.left(largura);
}

// Positions de to ate (1-based, inclusive) of a record.
inline QString Campo(const QString& linha, int de, int ate) { return linha.mid(de - 1, ate - de + 1); }

// Writes the bytes to a file of the folder and returns its path.
inline QString GravaArquivo(const QDir& pasta, const QString& nome, const QByteArray& bytes)
{
    const QString caminho = pasta.filePath(nome);
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
    f.write(bytes);
    return caminho;
}

// The lines as a bank sends them: Windows-1252, CR LF after each.
inline QByteArray Cp1252CrLf(const QStringList& linhas)
{
    QByteArray b;
    for (const QString& l : linhas) b += platform::toAnsi(l) + "\r\n";
    return b;
}

inline QByteArray LeArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

} // namespace tulva::boleto::test
