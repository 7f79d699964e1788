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

#include <string>
#include <vector>

using namespace tulva;

namespace {

const char* const kCaucionada =
    "UPDATE tulva_fin.conta_corrente SET cobranca_caucionada = 1 WHERE sequencial_conta_corrente = 10";

const test::CasoMembro kCasos[] = {
    // Settled with both charges; five "00" of an entry confirmed; an occurrence date that is no
    // date, zeros as credit date and two reasons; an unknown title with a code without text between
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
};

class RetornoBradesco400 : public test::CobConectada {
protected:
    void SetUp() override
    {
        CobConectada::SetUp();
        platform::setExportTable(cob::ImportadoresRetorno());
    }
    void TearDown() override
    {
        platform::setExportTable({});
        CobConectada::TearDown();
    }
    QTemporaryDir dir;
};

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

} // namespace
