// The payment groups of an outgoing NF-e on small fixtures of real rows: a card payment sold
// through an intermediary (YA with the card's fields, and YB), a card payment without one, a note
// without card rows; the brand codes by first match and by equality; the indicator line and the
// early payment codes. The payment lines of each text are kept as golden files and read back by
// their names against the fixture's values.
#include "fiscal_docs/text/NotasTecnicas.h"
#include "fiscal_docs/text/PagamentosNFe.h"
#include "fiscal_docs/text/TextoNFe.h"

#include "GoldenTx2.h"
#include "frame/Sessao.h"
#include "support/LeiauteXsd.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"
#include "support/XmlTx2.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs;
using namespace tulva::fiscal_docs::text;

namespace {

// Company 911's key of note n (series 1, its number, the number as its code).
QString Chave(int n)
{
    // The number goes in twice, as document number and as code, so notes 921 to 923 get different
    // keys. The CNPJ is the one SetUp stores for company 911, here without its punctuation.
    return test::ChaveAcesso(QStringLiteral("41"), QStringLiteral("2612"), QStringLiteral("78393592000146"),
                             QStringLiteral("55"), QStringLiteral("1"), QString::number(n), QStringLiteral("1"),
                             QString::number(n));
}

// Runs the text writer over rows that live in one transaction per test. A test may change rows
// with executa, then gera writes the texts of the chosen notes and pagamentos cuts out their
// payment lines for comparison. TearDown discards all of it, so changes such as moving a validity
// date do not reach the next test.
class PagamentosNFeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        banco->begin();
        // Three orders lead to three notes. Order 951 has two card transactions five minutes
        // apart, so note 921 shows which one is taken; order 952 has one, for note 922; order 953
        // has none, so note 923 must be paid from its own fields. Notes 921 and 923 name an
        // intermediary, 922 does not. The single arg call fills the three keys in one pass.
        executa(QStringLiteral(R"(
            INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, uf, tipo_pessoa)
            VALUES (911, 'EMITENTE CARTAO', '78.393.592/0001-46', 'PR', 'J');
            INSERT INTO tulva_nfe.parametros (codigo_empresa, versao_xml, identificacao_ambiente_nfe, versao_procedimento)
            VALUES (911, '4.00', 1, 'T1.0');
            INSERT INTO tulva_nfe.nota_tecnica_vigencia VALUES
                ('2020.006', '1.00', 911, '55', 'P', DATE '2021-04-05'), ('2020.006', '1.10', 911, '55', 'P', DATE '2021-04-05'),
                ('2020.006', '1.20', 911, '55', 'P', DATE '2021-06-01');
            INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo)
            VALUES (961, 'CARTAO DE CREDITO', 'CT'), (962, 'CARTEIRA', 'AV');
            INSERT INTO tulva_fin.credenciadora_cartao VALUES (971, 'CREDENCIADORA SUL', '01.027.058/0001-91');
            INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, id_especie_cobranca,
                                          id_credenciadora_cartao)
            VALUES (951, 1, 911, 961, 971), (952, 2, 911, 961, 971), (953, 3, 911, 962, NULL);
            INSERT INTO tulva_ven.historico_transacao_cartao
                   (id_historico_transacao_cartao, sequencial_pedido, data, bandeira, codigo_autorizacao, valor) VALUES
                (1, 951, TIMESTAMP '2026-12-01 10:00:00', 'VISA', 'OLD111', 250.00),
                (2, 951, TIMESTAMP '2026-12-01 10:05:00', 'MasterCard', 'A1B2C3', 250.00),
                (3, 952, TIMESTAMP '2026-12-02 09:00:00', 'american express', 'X9Y8', 99.90);
            INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, chave_acesso, modelo, serie,
                numero_documento, tipo_documento, forma_emissao, finalidade_emissao, uf_dest, nome_dest,
                valor_total, origem, sequencial_pedido, utiliza_intermediador, cnpj_intermediador,
                id_perfil_intermediador, tipo_especie_cobranca)
            VALUES (921, 911, '%1', '55', '1', 921, 1, 1, 1, 'PR', 'LOJA WEB',
                       250.00, 'F', 951, 1, '99888777000166', 'LOJA-1', NULL),
                   (922, 911, '%2', '55', '1', 922, 1, 1, 1, 'PR', 'BALCAO',
                       99.90, 'F', 952, 0, NULL, NULL, NULL),
                   (923, 911, '%3', '55', '1', 923, 1, 1, 1, 'PR', 'A VISTA',
                       80.00, 'F', 953, 1, '99888777000166', 'LOJA-1', 'AV')
        )").arg(Chave(921), Chave(922), Chave(923)));
    }
    void TearDown() override { banco->rollback(); }
    // Cuts at every semicolon without regard to quotes, so no literal in the fixtures may contain
    // one. The blank piece after the last statement is skipped.
    void executa(const QString& sql)
    {
        for (const QString& comando : sql.split(u';', Qt::SkipEmptyParts))
            if (!comando.trimmed().isEmpty()) banco->execute(comando);
    }
    // The payment lines of a note's text: from its first YA part to the line before "SALVAR".
    static QStringList pagamentos(const QStringList& texto)
    {
        // List searches compare whole lines, so "SALVARPARTE=YA" is not taken for "SALVAR". With
        // the first YA line at index 3 and "SALVAR" at 6, three lines are returned. A text without
        // a YA part gives an empty list.
        const qsizetype de = texto.indexOf(QStringLiteral("INCLUIRPARTE=YA"));
        return de < 0 ? QStringList{} : texto.mid(de, texto.lastIndexOf(QStringLiteral("SALVAR")) - de);
    }
    std::vector<console::TNFe> gera(const std::vector<qint64>& ids)
    {
        // One writer is built for all the ids and used for each note in turn. A further call
        // builds a new one, which is how a test sees the effect of rows it has just updated.
        const TextoNFe texto(*banco, ids, ContextoNFe{});
        std::vector<console::TNFe> notas;
        for (qint64 id : ids) {
            console::TNFe n;
            // The note's id field is 32 bits wide, so larger ids would not survive the cast.
            n.id_nota = static_cast<qint32>(id);
            texto.gerarTX2NFe(n);
            // Results keep the order of the ids, which lets the tests address them by position.
            notas.push_back(n);
        }
        return notas;
    }
    // Opened anew in SetUp and released with the fixture object, after TearDown has rolled back.
    std::unique_ptr<platform::Connection> banco;
};

} // namespace

TEST_F(PagamentosNFeTest, ACardPaymentThroughAnIntermediaryCarriesTheCardAndTheIntermediaryInYaAndYb)
{
    // Both texts are taken here, before the update further down, so position 0 is note 921 and
    // position 1 is note 922 as first inserted.
    const auto notas = gera({921, 922});
    const QStringList com = pagamentos(notas[0].NFe);
    // The golden fixes the whole block, and the field checks after it tie that block to the
    // fixture's rows, so a golden rewritten with wrong values would still be noticed.
    test::ComparaComGoldenTx2(com, "nfe_cartao_intermediador.tx2");
    // Read back: one YA part from the order's latest transaction, then the intermediary's YB.
    EXPECT_EQ(com.count(QStringLiteral("INCLUIRPARTE=YA")), 1);
    const QStringList ya = test::ParteTx2(com, QStringLiteral("YA"));
    // Names are looked up without regard to case: the text itself writes them in lower case, as in
    // "tpag_ya02".
    EXPECT_EQ(test::CampoTx2(ya, QStringLiteral("tPag_YA02")), "03");
    EXPECT_EQ(test::CampoTx2(ya, QStringLiteral("xPag_YA02a")), "CARTAO DE CREDITO"); // note 2020.006 1.20 in force
    EXPECT_EQ(test::CampoTx2(ya, QStringLiteral("vPag_YA03")), "250.00");
    EXPECT_EQ(test::CampoTx2(ya, QStringLiteral("tpIntegra_YA04a")), "1");
    // The order also has an accreditor with its own CNPJ, but the intermediary's takes its place
    // when the note uses one.
    EXPECT_EQ(test::CampoTx2(ya, QStringLiteral("CNPJ_YA05")), "99888777000166");
    EXPECT_EQ(test::CampoTx2(ya, QStringLiteral("tBand_YA06")), "02"); // MasterCard, not the older VISA
    EXPECT_EQ(test::CampoTx2(ya, QStringLiteral("cAut_YA07")), "A1B2C3");
    EXPECT_EQ(test::CampoTx2(ya, QStringLiteral("vTroco_YA09")), "0.00");
    // The intermediary's CNPJ appears inside the card's YA part as well as in YB.
    EXPECT_EQ(test::CampoTx2(ya, QStringLiteral("CNPJ_YB02")), "99888777000166");
    // Comparing the whole list also proves that YB carries no further field.
    EXPECT_EQ(test::ParteTx2(com, QStringLiteral("YB")),
              (QStringList{"cnpj_yb02=99888777000166", "idcadinttran_yb03=LOJA-1"}));

    // Without an intermediary the accreditor's CNPJ (digits), the brand by its full name; no YB.
    const QStringList sem = pagamentos(notas[1].NFe);
    test::ComparaComGoldenTx2(sem, "nfe_cartao.tx2");
    const QStringList ya2 = test::ParteTx2(sem, QStringLiteral("YA"));
    // Stored as 01.027.058/0001-91 and written without dots, slash and dash.
    EXPECT_EQ(test::CampoTx2(ya2, QStringLiteral("CNPJ_YA05")), "01027058000191");
    // The fixture stores this brand in lower case, and it still gets its code.
    EXPECT_EQ(test::CampoTx2(ya2, QStringLiteral("tBand_YA06")), "03");
    EXPECT_EQ(test::CampoTx2(ya2, QStringLiteral("vPag_YA03")), "99.90");
    // The test is for null rather than empty, so a field written with an empty value would not
    // pass as absent.
    EXPECT_TRUE(test::CampoTx2(ya2, QStringLiteral("CNPJ_YB02")).isNull());
    EXPECT_FALSE(sem.contains(QStringLiteral("INCLUIRPARTE=YB")));

    // An entry note paid by card: no integration type and no CNPJ.
    executa(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET tipo_documento = 0 WHERE id_nota_fiscal = 922"));
    // The text is written again after the update. The brand stays, so the part is still a card
    // payment and just the two fields below have gone.
    const QStringList entrada = test::ParteTx2(pagamentos(gera({922})[0].NFe), QStringLiteral("YA"));
    EXPECT_EQ(test::CampoTx2(entrada, QStringLiteral("tBand_YA06")), "03");
    EXPECT_TRUE(test::CampoTx2(entrada, QStringLiteral("tpIntegra_YA04a")).isNull());
    EXPECT_TRUE(test::CampoTx2(entrada, QStringLiteral("CNPJ_YA05")).isNull());
}

TEST_F(PagamentosNFeTest, ANoteWithoutCardRowsTakesItsPaymentFromTheNote)
{
    const auto notas = gera({923});
    const QStringList l = pagamentos(notas[0].NFe);
    test::ComparaComGoldenTx2(l, "nfe_sem_cartao.tx2");
    // The cash species is code 01 with the note's value; the intermediary is the note's.
    EXPECT_EQ(l.count(QStringLiteral("INCLUIRPARTE=YA")), 1);
    const QStringList ya = test::ParteTx2(l, QStringLiteral("YA"));
    EXPECT_EQ(test::CampoTx2(ya, QStringLiteral("tPag_YA02")), "01");
    // No transaction gives an amount here, so it comes from the note's valor_total.
    EXPECT_EQ(test::CampoTx2(ya, QStringLiteral("vPag_YA03")), "80.00");
    // The intermediary alone is enough for an integration type, although the order has no card
    // transaction.
    EXPECT_EQ(test::CampoTx2(ya, QStringLiteral("tpIntegra_YA04a")), "1");
    EXPECT_EQ(test::CampoTx2(ya, QStringLiteral("CNPJ_YA05")), "99888777000166");
    // A brand can come just from a card transaction, and order 953 has none.
    EXPECT_TRUE(test::CampoTx2(ya, QStringLiteral("tBand_YA06")).isNull());
    EXPECT_EQ(test::ParteTx2(l, QStringLiteral("YB")), (QStringList{"cnpj_yb02=99888777000166", "idcadinttran_yb03=LOJA-1"}));

    // Before note 2020.006 is in force nothing counts the intermediary: no CNPJ, no YB, no integration.
    executa(QStringLiteral("UPDATE tulva_nfe.nota_tecnica_vigencia SET data_vigencia = DATE '2999-01-01' WHERE codigo_empresa = 911"));
    // The update moves every version held for company 911 into the future, so none of the three
    // can still count as in force.
    const QStringList antes = pagamentos(gera({923})[0].NFe);
    // The exact list shows that the payment shrinks to its code and value, with nothing left of
    // the intermediary.
    EXPECT_EQ(antes, (QStringList{"INCLUIRPARTE=YA", "tpag_ya02=01", "vpag_ya03=80.00", "SALVARPARTE=YA"}));
}

// First proves that the checker itself refuses bad values, then runs each payment field of the
// three notes through it, once for its name and once for its value.
TEST_F(PagamentosNFeTest, EveryPaymentFieldIsAnElementOfThePublishedLayoutAndItsValueOfItsType)
{
    const test::LeiauteXsd leiaute = test::LeiauteXsd::Carrega(QStringLiteral("nfe-PL_009_V4/leiauteNFe_v4.00.xsd"));
    // The value check refuses what the layout refuses.
    EXPECT_TRUE(leiaute.recusa(QStringLiteral("vNF"), QStringLiteral("1.50")).isEmpty());
    // Without some refusals a checker that accepted everything would pass the rest of the test.
    // Here the value lacks its second decimal.
    EXPECT_FALSE(leiaute.recusa(QStringLiteral("vNF"), QStringLiteral("1.5")).isEmpty());
    EXPECT_FALSE(leiaute.recusa(QStringLiteral("UF"), QStringLiteral("XX")).isEmpty());
    EXPECT_FALSE(leiaute.recusa(QStringLiteral("cNF"), QStringLiteral("3")).isEmpty());
    // One character over the limit of 60.
    EXPECT_FALSE(leiaute.recusa(QStringLiteral("xNome"), QString(61, u'A')).isEmpty());
    EXPECT_TRUE(leiaute.recusa(QStringLiteral("CST"), QStringLiteral("60")).isEmpty()); // one of the ICMS groups' CSTs
    // A binary type's length counts octets: the published hash example is 20 of them.
    EXPECT_TRUE(leiaute.recusa(QStringLiteral("hashCSRT"), QStringLiteral("aWv6LeEM4X6u4+qBI2OYZ8grigw=")).isEmpty());
    // This text has 20 characters but decodes to 15 octets, so a check that counted characters
    // would wrongly accept it.
    EXPECT_FALSE(leiaute.recusa(QStringLiteral("hashCSRT"), QStringLiteral("aWv6LeEM4X6u4+qBI2OY")).isEmpty());
    // Problems are collected and reported together at the end, so one run shows all the wrong
    // fields instead of the first.
    QStringList desconhecidos, recusados;
    int campos = 0;
    for (const console::TNFe& n : gera({921, 922, 923}))
        for (const QString& linha : pagamentos(n.NFe)) {
            // Marker lines also contain "=", but they name a part and not a field, so the layout
            // has no element for them.
            if (linha.startsWith(QLatin1String("INCLUIRPARTE=")) || linha.startsWith(QLatin1String("SALVARPARTE="))) continue;
            ++campos;
            const QString nome = linha.section(u'=', 0, 0);
            if (!leiaute.declara(test::TagTx2(nome))) desconhecidos.append(nome);
            // Section 1 onward keeps everything after the first "=", so a value that itself
            // contains one is checked whole.
            const QString recusa = leiaute.recusa(test::TagTx2(nome), linha.section(u'=', 1));
            if (!recusa.isEmpty()) recusados.append(linha + QStringLiteral(" (") + recusa + QStringLiteral(")"));
        }
    // With no payment lines both lists would be empty and the test would pass without checking
    // anything.
    EXPECT_GT(campos, 15);
    EXPECT_TRUE(desconhecidos.isEmpty()) << desconhecidos.join(u' ').toStdString();
    EXPECT_TRUE(recusados.isEmpty()) << recusados.join(u'\n').toStdString();
}

TEST_F(PagamentosNFeTest, BrandCodesByFirstContainedNameAndByEquality)
{
    // The two columns differ where the text holds a known name among other characters: "CARTAO
    // MAIS" gives 19 by containment, but equals no entry and falls to 99. Since the first hit
    // wins, a longer name must stand before a shorter one that it contains.
    const struct {
        const char* bandeira;
        const char* primeiroTrecho;
        const char* igualdade;
    } casos[] = {
        {"VISA", "01", "01"},
        {"visa electron", "01", "99"},
        {"AMERICAN EXPRESS", "03", "03"},
        {"AMERICAN-EXPRESS", "03", "99"},
        {"DINERS CLUB", "05", "05"},
        {"HIPERCARD", "07", "07"}, // before HIPER in the table
        {"HIPER", "17", "17"},
        {"CARTAO MAIS", "19", "99"},
        {"TICKET", "27", "27"},
        {"BANRICOMPRAS", "99", "99"},
    };
    // The comparison runs in the database, as both helpers return SQL. The inner select binds the
    // brand once under the name x.b, so both expressions can use it, and the cast gives the
    // parameter a type.
    const QString sql = QStringLiteral("SELECT %1, %2 FROM (SELECT CAST(:b AS text) AS b) x")
                            .arg(BandeiraCartaoSql(QStringLiteral("x.b"), ComparacaoBandeira::PrimeiroTrecho),
                                 BandeiraCartaoSql(QStringLiteral("x.b"), ComparacaoBandeira::Igualdade));
    for (const auto& c : casos) {
        const platform::Result r = banco->exec(sql, {{QStringLiteral("b"), QString::fromLatin1(c.bandeira)}});
        EXPECT_EQ(r.value(0, 0).toString(), QLatin1String(c.primeiroTrecho)) << c.bandeira;
        EXPECT_EQ(r.value(0, 1).toString(), QLatin1String(c.igualdade)) << c.bandeira;
    }
}

// Calls the finishing step directly on a hand-made text, then goes through the whole writer for
// the case that must stop.
TEST_F(PagamentosNFeTest, TheIndicatorLineGoesOnlyWithoutCardAndBeforeItsNote)
{
    const QStringList texto{"INCLUIR", "nnf_b08=1", "indIntermed_b25c=1", "INCLUIRPARTE=YA", "tpag_ya02=01",
                            "SALVARPARTE=YA", "SALVAR"};
    // The line goes for a future date, for an invalid one and for 01/01/2021, which does not yet
    // count as in force. It stays from 05/04/2021, and a card payment keeps it even with the date
    // in 2999.
    const struct {
        bool cartao;
        QDate vigencia;
        bool fica;
    } casos[] = {
        {false, QDate(2999, 1, 1), false}, {false, QDate(), false}, {false, QDate(2021, 1, 1), false},
        {false, QDate(2021, 4, 5), true},  {true, QDate(2999, 1, 1), true},
    };
    for (const auto& c : casos) {
        // The step edits the list in place, so each case starts from a fresh copy.
        QStringList l = texto;
        // Index 5 is the line that closes the YA part, so the brand lands inside that part, after
        // the payment code.
        if (c.cartao) l.insert(5, QStringLiteral("tband_ya06=01"));
        ConcluiPagamentosNFe(*banco, 921, l, c.vigencia, QStringLiteral("P"));
        EXPECT_EQ(l.contains(QStringLiteral("indIntermed_b25c=1")), c.fica) << c.vigencia.toString().toStdString() << c.cartao;
        // The text has 7 lines. A card case expects 7 + 1 - 0 = 8 and a removal 7 + 0 - 1 = 6,
        // which proves that no other line was touched.
        EXPECT_EQ(l.size(), texto.size() + (c.cartao ? 1 : 0) - (c.fica ? 0 : 1));
    }
    // A card payment with code 17 before the note's date: back to D, and the build stops.
    executa(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'P', forma_pgto_sefaz = '17' WHERE id_nota_fiscal = 921;"
                           "UPDATE tulva_nfe.nota_tecnica_vigencia SET data_vigencia = DATE '2999-01-01' WHERE codigo_empresa = 911"));
    // The exception must come out of gera itself, so a note in this state yields no text.
    EXPECT_THROW(gera({921}), MeioPagamentoNaoVigente);
    // The reset to D is written before the exception leaves, and it can still be read in the same
    // transaction.
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT situacao FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal = 921")).toString(), "D");
}

TEST_F(PagamentosNFeTest, TechnicalNoteValidityOverEachConnectionAndForAManifest)
{
    executa(QStringLiteral(
        "INSERT INTO tulva_pdv.nota_tecnica_vigencia VALUES ('2020.006', '1.00', 911, '65', 'H', DATE '2021-03-01');"
        "INSERT INTO tulva_nfe.nota_tecnica_vigencia VALUES ('2021.001', '1.01', 911, '58', 'P', DATE '2021-10-01');"
        "INSERT INTO tulva_fis.mdfe (id_mdfe, situacao, codigo_empresa, modelo_codigo_documento) VALUES (9901, 'D', 911, NULL)"));
    EXPECT_EQ(DataVigenciaNotaTecnicaPDV(*banco, QStringLiteral("2020.006"), QString(), QStringLiteral("H"),
                                         QStringLiteral("1.00"), 911),
              QDate(2021, 3, 1));
    EXPECT_EQ(DataVigenciaNotaTecnicaERP(*banco, QStringLiteral("2020.006"), QString(), QStringLiteral("P"),
                                         QStringLiteral("1.10"), 911),
              QDate(2021, 4, 5));
    // The same query for model 65 finds nothing, as the rows for this note in tulva_nfe are of
    // model 55; an invalid date is the answer for "no such validity".
    EXPECT_FALSE(DataVigenciaNotaTecnicaERP(*banco, QStringLiteral("2020.006"), QStringLiteral("65"), QStringLiteral("P"),
                                            QStringLiteral("1.10"), 911)
                     .isValid());
    // The call names no company: it is found through manifest 9901, which belongs to 911. The
    // model stored in that row is NULL, and the validity is found all the same.
    EXPECT_EQ(DataVigenciaNotaTecnicaMDFe(*banco, QStringLiteral("2021.001"), QStringLiteral("1.01"), 9901), QDate(2021, 10, 1));
    // The fixture has this note under 'P' alone, so asking for the other environment gives an
    // invalid date.
    EXPECT_FALSE(DataVigenciaNotaTecnicaMDFe(*banco, QStringLiteral("2021.001"), QStringLiteral("1.01"), 9901,
                                             QStringLiteral("homologação"))
                     .isValid());
    // No manifest 404 was inserted. The answer is then 01/01/2021, a valid date that nevertheless
    // counts as not in force, as the checks below show.
    EXPECT_EQ(DataVigenciaNotaTecnicaMDFe(*banco, QStringLiteral("2021.001"), QStringLiteral("1.01"), 404), QDate(2021, 1, 1));
    // In force: after 01/01/2021 and not after today.
    EXPECT_TRUE(NotaTecnicaVigente(QDate(2021, 1, 2)));
    EXPECT_FALSE(NotaTecnicaVigente(QDate(2021, 1, 1)));
    // Taken from today's date, so the check does not expire as time passes.
    EXPECT_FALSE(NotaTecnicaVigente(QDate::currentDate().addDays(1)));
    EXPECT_FALSE(NotaTecnicaVigente(QDate()));
}

// The payment lines of each golden, in the place of the payment of a whole note (the golden sale
// 101 of seed nfe_tx2, golden/tx2/venda_st_fcp_caixa.tx2), assembled into the layout's XML: the
// published 4.00 schema validates it, but for what the writer puts there on purpose for the emission server.
TEST(PagamentosNFeXml, EachGoldensPaymentInAWholeNoteIsValidButForTheIntermediaryInsideTheCard)
{
    // Reads a golden as lines. It uses EXPECT because GoogleTest's ASSERT returns without a value
    // and cannot stand in a lambda that returns a list.
    const auto le = [](const char* nome) {
        QFile f(QStringLiteral(TULVA_GOLDEN_TX2 "/") + QString::fromLatin1(nome));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
        // The file's final line break leaves an empty last entry. It is dropped so that no blank
        // line ends up in the middle of the assembled note.
        QStringList l = QString::fromUtf8(f.readAll()).split(u'\n');
        while (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
        return l;
    };
    const QStringList nota = le("venda_st_fcp_caixa.tx2");
    // These mark the sale's own payment block: it begins at the first YA part and ends before the
    // closing "SALVAR".
    const qsizetype de = nota.indexOf(QStringLiteral("INCLUIRPARTE=YA")), ate = nota.lastIndexOf(QStringLiteral("SALVAR"));
    // A missing marker gives -1, and the cuts below would then assemble a meaningless note.
    ASSERT_GT(de, 0);
    test::OpcoesXmlTx2 opcoes;
    opcoes.nomes.insert(QStringLiteral("vfcpsrret"), QStringLiteral("vFCPSTRet")); // as TextoNFeGoldenTest reads it
    // The accepted deviations from the schema, each as a piece of the error text and its reason.
    // An error that matches none of them makes the test fail.
    const std::vector<test::DesvioTx2> desvios{
        {QStringLiteral(": a field of YB (infNFe/infIntermed) inside YA"),
         QStringLiteral("the emission server's text carries the intermediary's CNPJ and id in the card's payment part too, besides YB")}};
    QList<int> usados;
    for (const char* golden : {"nfe_cartao_intermediador.tx2", "nfe_cartao.tx2", "nfe_sem_cartao.tx2"}) {
        // Everything before the payment, then the golden's lines, then "SALVAR" and what follows;
        // the sale's own payment is left out.
        QStringList texto = nota.mid(0, de) + le(golden) + nota.mid(ate);
        const QStringList erros = test::ErrosXmlTx2(texto, test::FamiliaNFe(), QStringLiteral("nfe-PL_009_V4/nfe_v4.00.xsd"),
                                                    desvios, opcoes, &usados);
        EXPECT_TRUE(erros.isEmpty()) << golden << ":\n" << erros.join(u'\n').toStdString();
    }
    // The list is shared by the three runs and must name deviation 0 and no other. If the writer
    // stopped putting the intermediary into YA, this would fail and the exception would have to
    // go.
    EXPECT_EQ(usados, QList<int>{0});
}
