// The importers of the Bradesco CNAB 400 return layout: each member's fixture, written at the
// layout's positions, imported through the return detail form and its stored items compared with
// a golden text; the refusals that are the members' own.
#include "tulvacob/Rotinas.h"
#include "CobTestSupport.h"
#include "RetornoGolden.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <span>
#include <string>
#include <vector>

using namespace tulva;

namespace {

const char* const kCaucionada =
    "UPDATE tulva_fin.conta_corrente SET cobranca_caucionada = 1 WHERE sequencial_conta_corrente = 10";
const char* const kNossoNumero33 = "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '123476', "
                                   "banco_correspondente = 33 WHERE sequencial_titulo_receber = 1005";

const test::CasoMembro kCasos[] = {
    // Settled with both charges; five "00" of an entry confirmed; zeros as occurrence and as
    // credit date and two reasons; an unknown title with a code without text between
    // two with it; a write-off the bank's instructions settle. Blank credit dates take the header's.
    {"ex_importa_retorno_cobranca_bradesco", 237, 1, "bradesco.ret", "bradesco.txt"},
    // Lines of 444 in the "CNAB 444" layout, the same positions.
    {"ex_importa_retorno_cobranca_bradesco", 237, 2, "bradesco_444.ret", "bradesco.txt"},
    // Pledged collection is credited on the occurrence date, whatever 296-301 holds.
    {"ex_importa_retorno_cobranca_bradesco", 237, 1, "bradesco.ret", "bradesco_caucionada.txt", {}, kCaucionada},
    {"ex_importa_retorno_cobranca_bradesco", 237, 0, "bradesco.ret", "",
     QStringLiteral("Layout \"CNAB240\" não disponível para o Bradesco.")},
    // No detail of type "1": nothing to import, and the return keeps its items.
    {"ex_importa_retorno_cobranca_bradesco", 237, 1, "bradesco_sem_detalhe.ret", "",
     QStringLiteral("O arquivo de retorno CBR1.RET não tem nenhum registro de título")},
    // Letters in the further charges (189-201) refuse the record where they are read; Factoring NA
    // does not read them (its case below imports the same file).
    {"ex_importa_retorno_cobranca_bradesco", 237, 1, "factoring_na.ret", "",
     QStringLiteral("O arquivo não foi importado: 1 registro(s) não puderam ser lidos.\rLinha 2: O campo OUTRAS_DESPESAS")},
    // 06, 17 and 15 settle; 09 does not, whatever the bank's instructions say.
    {"ex_importa_retorno_cobranca_athena", 237, 1, "athena.ret", "athena.txt"},
    // The nosso número with its check digit, stored and looked up so (as bank 33's title 123476).
    {"ex_importa_retorno_cobranca_bocombbm", 107, 1, "bocombbm.ret", "bocombbm.txt", {}, kNossoNumero33},
    {"ex_importa_retorno_cobranca_bocombbm", 107, 1, "bradesco.ret", "",
     QStringLiteral("O arquivo de retorno é do banco 237, e não de um dos bancos deste importador (107, 33)!")},
    // Titles looked up as bank 237's within the return of bank 329; an account set to "CNAB 444"
    // reads lines of 400 the same.
    {"ex_importa_retorno_cobranca_qi_quata", 329, 2, "qi_quata.ret", "qi_quata.txt"},
    {"ex_importa_retorno_cobranca_uy3", 457, 1, "uy3.ret", "uy3.txt"},
    // Its own texts of 27/42 and 32/28; the others the bank's.
    {"ex_importa_retorno_cobranca_finaxis", 94, 1, "finaxis.ret", "finaxis.txt"},
    // 90 and 92 settle too.
    {"ex_importa_retorno_cobranca_sulinvest", 237, 1, "sulinvest.ret", "sulinvest.txt"},
    // A member of "CNAB 400" alone reads nothing of an account set to "CNAB 444".
    {"ex_importa_retorno_cobranca_sulinvest", 237, 2, "sulinvest.ret", "",
     QStringLiteral("Layout não disponível para o Banco informado.")},
    {"ex_importa_retorno_cobranca_vale_cred", 237, 1, "vale_cred.ret", "vale_cred.txt"},
    // Credited on the occurrence date, pledged collection or not; the header's date for a blank one.
    {"ex_importa_retorno_RedFactoring", 237, 1, "redfactoring.ret", "redfactoring.txt"},
    {"ex_importa_retorno_RedFactoring", 237, 1, "redfactoring.ret", "redfactoring.txt", {}, kCaucionada},
    {"ex_importa_retorno_cobranca_sifra_opiniao", 348, 1, "sifra_opiniao.ret", "sifra_opiniao.txt"},
    // Zeros as credit date fall back on the occurrence date before the header's; its own reasons.
    {"ex_importa_retorno_cobranca_factoring_na", 237, 1, "factoring_na.ret", "factoring_na.txt"},
    {"ex_importa_retorno_cobranca_factoring_na", 237, 1, "factoring_na.ret", "factoring_na_caucionada.txt", {},
     kCaucionada},
};

class RetornoBradesco400 : public test::ImportadoresPeloDetalhe {};

TEST_F(RetornoBradesco400, EachMemberStoresItsGoldenItemsOrRefusesItsFile)
{
    test::ConfereMembros(Banco(), dir.path(), kCasos);
}

// What a golden row must hold of its record, read at the member's positions (1-based, inclusive).
struct Posicoes {
    const char* exportacao;
    int nossoDe, nossoAte;
    std::vector<int> despesas; // where the charges summed into VALOR_DESPESA start (13 each)
};
const Posicoes kPosicoes[] = {
    {"ex_importa_retorno_cobranca_bradesco", 71, 81, {176, 189}},
    {"ex_importa_retorno_cobranca_athena", 71, 81, {176, 189}},
    {"ex_importa_retorno_cobranca_bocombbm", 71, 82, {176, 189}},
    {"ex_importa_retorno_cobranca_qi_quata", 71, 81, {176, 189}},
    {"ex_importa_retorno_cobranca_uy3", 71, 81, {176, 189}},
    {"ex_importa_retorno_cobranca_finaxis", 71, 81, {176, 189}},
    {"ex_importa_retorno_cobranca_sulinvest", 71, 81, {176, 189}},
    {"ex_importa_retorno_cobranca_vale_cred", 71, 81, {176, 189}},
    {"ex_importa_retorno_RedFactoring", 71, 81, {176, 189}},
    {"ex_importa_retorno_cobranca_sifra_opiniao", 127, 141, {}},
    {"ex_importa_retorno_cobranca_factoring_na", 63, 79, {176}},
};

QString Campo(const QString& linha, int de, int ate) { return linha.mid(de - 1, ate - de + 1); }
QString Valor(const QString& centavos) { return QString::number(centavos.toLongLong() / 100.0, 'f', 2); }

// The golden files were made by the importers: each row is read back against its record of the
// fixture (the one whose number at 395-400 is its LINHA) at the layout's positions.
TEST(RetornoBradesco400Golden, EveryRowHoldsItsRecordsFieldsAtTheMembersPositions)
{
    const QStringList colunas = test::ColunasGolden();
    for (const test::CasoMembro& c : kCasos) {
        if (!*c.golden) continue;
        SCOPED_TRACE(std::string(c.arquivo) + " " + c.golden);
        const Posicoes* p = nullptr;
        for (const Posicoes& q : kPosicoes)
            if (std::string(q.exportacao) == c.exportacao) p = &q;
        ASSERT_NE(p, nullptr);
        QFile fixture(QStringLiteral(RETORNO_FIXTURES "/retorno400/") + c.arquivo);
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        QHash<int, QString> registros;
        for (const QByteArray& l : fixture.readAll().split('\n'))
            if (l.startsWith('1')) registros.insert(l.mid(394, 6).toInt(), QString::fromLatin1(l.trimmed()));
        const QStringList linhas = test::Golden(QString::fromLatin1(c.golden)).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(linhas.size() - 1, registros.size()); // one row per detail
        for (const QString& linha : linhas.mid(1)) {
            // A reason text may hold a "|" (03/07): the columns after it are counted from the end.
            const QStringList v = linha.split(u'|');
            ASSERT_GE(v.size(), colunas.size());
            const auto col = [&](const char* nome) {
                const qsizetype i = colunas.indexOf(QString::fromLatin1(nome));
                return v[i < colunas.indexOf(u"MOTIVO_REJEICAO") ? i : i + v.size() - colunas.size()];
            };
            const QString r = registros.value(col("LINHA").toInt());
            ASSERT_FALSE(r.isEmpty()) << linha.toStdString();
            EXPECT_EQ(col("SEU_NUMERO"), Campo(r, 38, 62).trimmed());
            EXPECT_EQ(col("NOSSO_NUMERO"), Campo(r, p->nossoDe, p->nossoAte).trimmed());
            EXPECT_EQ(col("CODIGO_OCORRENCIA").toInt(), Campo(r, 109, 110).toInt());
            const QDate movimento = QDate::fromString(Campo(r, 111, 116), QStringLiteral("ddMMyy")).addYears(100);
            EXPECT_EQ(col("DATA_MOVIMENTO"), movimento.isValid() ? movimento.toString(Qt::ISODate) : QStringLiteral("-"));
            EXPECT_EQ(col("VALOR_PAGO"), Valor(Campo(r, 254, 266)));
            qlonglong despesa = 0;
            for (int de : p->despesas) despesa += Campo(r, de, de + 12).toLongLong();
            EXPECT_EQ(col("VALOR_DESPESA"), Valor(QString::number(despesa)));
        }
    }
}

// DATA_OPERACAO copies the movement date in the bank's own importer and those that read like it;
// the members with rules of their own leave it empty.
TEST_F(RetornoBradesco400, DataOperacaoIsTheMovementDateOnlyWhereTheMemberFillsIt)
{
    const struct {
        test::CasoMembro caso;
        bool preenche;
    } casos[] = {
        {{"ex_importa_retorno_cobranca_bradesco", 237, 1, "bradesco.ret", "bradesco.txt"}, true},
        {{"ex_importa_retorno_cobranca_athena", 237, 1, "athena.ret", "athena.txt"}, true},
        {{"ex_importa_retorno_cobranca_sulinvest", 237, 1, "sulinvest.ret", "sulinvest.txt"}, false},
        {{"ex_importa_retorno_cobranca_vale_cred", 237, 1, "vale_cred.ret", "vale_cred.txt"}, false},
        {{"ex_importa_retorno_RedFactoring", 237, 1, "redfactoring.ret", "redfactoring.txt"}, false},
        {{"ex_importa_retorno_cobranca_sifra_opiniao", 348, 1, "sifra_opiniao.ret", "sifra_opiniao.txt"}, false},
        {{"ex_importa_retorno_cobranca_factoring_na", 237, 1, "factoring_na.ret", "factoring_na.txt"}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso.exportacao);
        test::ConfereMembros(Banco(), dir.path(), std::span(&c.caso, 1));
        const auto r = Banco().exec(R"(SELECT count(data_operacao), count(data_movimento),
                                              count(*) FILTER (WHERE data_operacao IS DISTINCT FROM data_movimento)
                                         FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = 1)");
        ASSERT_GT(r.value(0, 1).toInt(), 0);
        if (c.preenche) {
            EXPECT_EQ(r.value(0, 2).toInt(), 0);
        } else {
            EXPECT_EQ(r.value(0, 0).toInt(), 0);
        }
    }
}

} // namespace
