// The titles list's text export: quoting, amounts, the code page, the name written.
#include "receivables/ExportaTitulosCsv.h"

#include "ListaTitulosSupport.h"
#include "platform/Error.h"
#include "platform/MemDataset.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::receivables;

namespace {

TEST(ExportaTitulosCsv, AFieldIsQuotedOnlyWhenItHoldsACommaAQuoteOrALineBreak)
{
    const struct {
        const char* texto;
        const char* campo;
    } casos[] = {
        {"ACME LTDA", "ACME LTDA"},
        {"ACME, LTDA", "\"ACME, LTDA\""},
        {"O \"BOM\" PRECO", "\"O \"\"BOM\"\" PRECO\""},
        {"LINHA\nDUAS", "\"LINHA\nDUAS\""},
        {"LINHA\rDUAS", "\"LINHA\rDUAS\""},
        {"", ""},
        {" ESPACOS ", " ESPACOS "},
    };
    for (const auto& c : casos) EXPECT_EQ(CampoCsv(QString::fromUtf8(c.texto)), QString::fromUtf8(c.campo)) << c.texto;
}

TEST(ExportaTitulosCsv, TheChosenNameAlwaysTakesCsvEvenWhenItEndsSoAlready)
{
    EXPECT_EQ(NomeArquivoCsv("/tmp/titulos"), "/tmp/titulos.csv");
    EXPECT_EQ(NomeArquivoCsv("/tmp/titulos.csv"), "/tmp/titulos.csv.csv");
}

// The rows of a list as the export reads them, in an in-memory table with the list's columns.
struct ListaEmMemoria {
    ListaEmMemoria()
    {
        using platform::FieldType;
        for (const char* nome : {"CODIGO_ESPECIE", "NUMERO_TITULO", "DESCRICAO_TITULO", "DESCRICAO_ESPECIE_COBRANCA"})
            t.addField(QString::fromLatin1(nome), FieldType::String, 100);
        for (const char* nome : {"CODIGO_EMPRESA", "CHAVE", "CODIGO_CLIENTE", "CODIGO_EMPENHO", "CODIGO_TIPO_BAIXA"})
            t.addField(QString::fromLatin1(nome), FieldType::Integer);
        for (const char* nome : {"DATA_EMISSAO", "DATA_VENCIMENTO", "DATA_VENCIMENTO_ORIGINAL", "DATA_BAIXA"})
            t.addField(QString::fromLatin1(nome), FieldType::Date);
        t.addField("VALOR", FieldType::Currency);
        t.addField("VALOR_RECEBIDO", FieldType::Currency);
        t.open();
    }
    void linha(int chave, const QString& nome, const QVariant& valor, const QVariant& recebido, const QString& especie)
    {
        t.append();
        t.field("CODIGO_EMPRESA").setValue(1);
        t.field("CHAVE").setValue(chave);
        t.field("CODIGO_ESPECIE").setValue("DM");
        t.field("NUMERO_TITULO").setValue(QString("NF%1-1").arg(chave));
        t.field("DESCRICAO_TITULO").setValue(nome);
        t.field("CODIGO_CLIENTE").setValue(44);
        t.field("CODIGO_EMPENHO").setValue(701);
        t.field("DATA_EMISSAO").setValue(QDate(2026, 12, 1));
        t.field("DATA_VENCIMENTO").setValue(QDate(2027, 1, 5));
        t.field("DATA_VENCIMENTO_ORIGINAL").setValue(QDate(2027, 1, 4));
        t.field("VALOR").setValue(valor);
        t.field("VALOR_RECEBIDO").setValue(recebido);
        t.field("DESCRICAO_ESPECIE_COBRANCA").setValue(especie);
        t.post();
    }
    platform::MemDataset t;
};

TEST(ExportaTitulosCsv, EachTitleIsOneRecordWhateverItsTextsHoldAndAmountsUseAPoint)
{
    ListaEmMemoria lista;
    lista.linha(1, "AÇOUGUE SÃO JOÃO, FILIAL", QVariant::fromValue(platform::Currency::fromUnits(12345000)), QVariant(),
                "COBRANÇA, SIMPLES");
    lista.linha(2, "O \"BOM\"\nPREÇO", QVariant::fromValue(platform::Currency::fromUnits(-50)),
                QVariant::fromValue(platform::Currency::fromUnits(1234567891)), "CARTEIRA");
    QTemporaryDir pasta;
    const QString nome = pasta.filePath("saida.csv");
    EXPECT_EQ(GravaTitulosCsv(lista.t, nome), 2);
    EXPECT_TRUE(lista.t.eof()); // the list is left on its last row
    EXPECT_EQ(lista.t.recNo(), 2);

    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.contains(QByteArray("A\xC7OUGUE S\xC3O JO\xC3O"))); // Windows-1252, one byte a letter
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    const QList<QStringList> registros = test::LeCsv(bytes);
    ASSERT_EQ(registros.size(), 3);
    EXPECT_EQ(registros[0].join(","), CabecalhoCsvTitulos());
    EXPECT_EQ(registros[0].size(), 15);
    const QStringList esperado1 = {"1", "1", "DM", "NF1-1", "AÇOUGUE SÃO JOÃO, FILIAL", "44", "701", "01/12/2026",
                                   "05/01/2027", "04/01/2027", "1234.50", "", "0.00", "", " COBRANÇA, SIMPLES"};
    EXPECT_EQ(registros[1], esperado1);
    EXPECT_EQ(registros[2][4], "O \"BOM\"\nPREÇO");
    EXPECT_EQ(registros[2][10], "-0.01"); // half a cent rounds away from zero
    EXPECT_EQ(registros[2][12], "123456.79");
    EXPECT_EQ(registros[2].size(), 15);
}

TEST(ExportaTitulosCsv, AFileThatCannotBeWrittenIsRefusedByNameAndNothingIsLeft)
{
    ListaEmMemoria lista;
    lista.linha(1, "X", 1, 0, "Y");
    QTemporaryDir pasta;
    const QString nome = pasta.filePath("falta/saida.csv");
    try {
        GravaTitulosCsv(lista.t, nome);
        FAIL() << "written";
    } catch (const platform::Error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(nome));
    }
    EXPECT_FALSE(lista.t.controlsDisabled());
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

} // namespace
