// The record builder: a value that would lengthen its record, or be cut at the end that keeps
// its meaning, is refused with the field, the positions, the record, the row and the title; a
// text field that may be cut keeps its first characters.
#include "bank_files/Colunas.h"
#include "bank_files/LayoutRegistro.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace tulva::bank_files;

namespace {

// Row 3 of a remittance, title T9-1, record number `numero`, with the columns given.
LinhaRegistro Linha(const QHash<QString, QString>& colunas, int numero = 4, int linhaDados = 3)
{
    LinhaRegistro l;
    l.coluna = [colunas](const QString& nome) { return colunas.value(nome); };
    l.numero = numero;
    l.linhaDados = linhaDados;
    l.titulo = QStringLiteral("T9-1");
    return l;
}

TEST(LayoutRegistro, ValuesThatWouldLengthenOrBeCutAreRefusedNamingFieldAndTitle)
{
    struct Caso {
        const char* descricao;
        Campo campo;                     // the field, after a one-position record type
        QHash<QString, QString> colunas;
        int numero;                      // the record's number in the file
        int linhaDados;                  // 0: header or trailer
        const char* recusa;              // empty: accepted, and the record is `registro`
        const char* registro = "";
    };
    const Caso casos[] = {
        {"a remittance number of eight digits in seven", {2, 8, Forma::ZerosAparado, Col("NUMERO_REMESSA")},
         {{"NUMERO_REMESSA", "12345678"}}, 1, 0,
         "O valor \"12345678\" não cabe em 7 posições no campo NUMERO_REMESSA (002-008) do registro X."},
        {"a record number above 999999", {2, 7, Forma::Zeros, Sequencia()}, {}, 1000000, 3,
         "O valor \"1000000\" não cabe em 6 posições no campo 002-007 do registro X, linha 3 da remessa (título T9-1)."},
        {"record 999999 still fits", {2, 7, Forma::Zeros, Sequencia()}, {}, 999999, 3, "", "X999999"},
        {"an access key of 45 characters in 44", {2, 45, Forma::Zeros, Col("CHAVE_ACESSO_NFE")},
         {{"CHAVE_ACESSO_NFE", QString(45, u'1')}}, 4, 3,
         "O valor \"111111111111111111111111111111111111111111111\" não cabe em 44 posições no campo CHAVE_ACESSO_NFE "
         "(002-045) do registro X, linha 3 da remessa (título T9-1)."},
        {"an empty key is 44 zeros", {2, 45, Forma::Zeros, Col("CHAVE_ACESSO_NFE")}, {}, 4, 3, "",
         "X00000000000000000000000000000000000000000000"},
        {"a title number longer than a field that is not cut", {2, 11, Forma::BrancosAparado, Col("NOSSO_NUMERO")},
         {{"NOSSO_NUMERO", "12345678901"}}, 4, 3,
         "O texto \"12345678901\" passa de 10 posições no campo NOSSO_NUMERO (002-011) do registro X, linha 3 da remessa "
         "(título T9-1)."},
        {"a name is cut to its first characters", {2, 6, Forma::BrancosCortado, Col("NOME")}, {{"NOME", " ABCDEFGH"}}, 4, 3, "",
         "XABCDE"},
        {"an amount the database could not picture", {2, 6, Forma::Zeros, Col("VALOR")}, {{"VALOR", "#####"}}, 4, 3,
         "O valor não cabe em 5 posições no campo VALOR (002-006) do registro X, linha 3 da remessa (título T9-1) (a consulta o "
         "entregou como \"#####\")."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        const LayoutRegistro layout(QStringLiteral("X"), {{1, 1, Forma::Igual, Fixo("X")}, c.campo});
        const LinhaRegistro l = Linha(c.colunas, c.numero, c.linhaDados);
        if (!*c.recusa) {
            EXPECT_EQ(layout.monta(l), QString::fromUtf8(c.registro));
            continue;
        }
        try {
            const QString registro = layout.monta(l);
            ADD_FAILURE() << "written: " << registro.toStdString();
        } catch (const ArquivoRecusado& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.recusa));
        }
    }
}

// A field built from a column by a writer's rule (a fine's percentage filled in four positions)
// refuses what does not fit the same way, naming the column, the row and the title.
TEST(LayoutRegistro, AColumnFilledByAWritersRuleNamesItsTitle)
{
    const auto multa = [](const LinhaRegistro& l) {
        return QStringLiteral("2") + Preenche(l, QStringLiteral("PORCENTAGEM_MULTA_CHAR"), Forma::ZerosAparado, 4);
    };
    const LayoutRegistro layout(QStringLiteral("1"), {{1, 1, Forma::Igual, Fixo("1")}, {2, 6, Forma::Igual, Calc(multa), "multa"}});
    EXPECT_EQ(layout.monta(Linha({{"PORCENTAGEM_MULTA_CHAR", "0200"}})), "120200");
    try {
        layout.monta(Linha({{"PORCENTAGEM_MULTA_CHAR", "10000"}}));
        FAIL() << "cut a fine of 100 %";
    } catch (const ArquivoRecusado& e) {
        EXPECT_STREQ(e.what(), "O valor \"10000\" não cabe em 4 posições no campo PORCENTAGEM_MULTA_CHAR, linha 3 da remessa (título T9-1).");
    }
    // A fine computed whole (Bocom BBM's percentage times 100) would lengthen the record.
    const LayoutRegistro calculada(QStringLiteral("1"), {{1, 1, Forma::Igual, Fixo("1")},
                                                         {2, 6, Forma::Igual, Calc([](const LinhaRegistro&) { return QStringLiteral("210000"); }), "multa"}});
    try {
        calculada.monta(Linha({}));
        FAIL() << "lengthened the record";
    } catch (const ArquivoRecusado& e) {
        EXPECT_STREQ(e.what(), "O texto \"210000\" passa de 5 posições no campo multa (002-006) do registro 1, linha 3 da remessa (título T9-1).");
    }
}

} // namespace
