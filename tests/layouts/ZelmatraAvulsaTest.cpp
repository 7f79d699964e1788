// Zelmatra's manual-note forms headless on real PostgreSQL over the seeds notas_avulsas_leiaute
// and notas_avulsas_servicos. The main form:
// note 123 (11101) on two sheets as a golden picture read back at the form's positions against
// values worked out from its rows; the numbering under the settings, the Setup's answer, the
// paging by item lines, the product observations and description pieces, the titles and the
// packaging declaration as tables over note 128 (11106). The company-3 form over note 301
// (11301) moved to company 3: a golden picture, the goods and services areas, the withheld taxes.
// The company-7 form over notes 123 and 128 moved to company 7: a golden picture, the hand-over
// of a mixed selection, the paging, the ICMS boxes and the additional observations.
#include "layouts/manual_notes/ImpressaoNotaAvulsaZelmatra.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaZelmatraEmpresa3.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaZelmatraEmpresa7.h"

#include "NotasAvulsasServicos.h"

#include "layouts/base/DeclaracaoEmbalagem.h"
#include "layouts/base/HoraImpressa.h"
#include "platform/Error.h"

#include <set>

using namespace tulva;
using layouts::manual_notes::ImpressaoNotaAvulsaZelmatra;
using layouts::manual_notes::ImpressaoNotaAvulsaZelmatraEmpresa3;
using layouts::manual_notes::ImpressaoNotaAvulsaZelmatraEmpresa7;
using test::LeNaFigura;
using test::NaFigura;
using test::NaFiguraAteOFim;
using test::Reais;

namespace {

// The return site for empty packaging: 104 characters, so the declaration is 374.
const char* const kLocal =
    "Rod. BR-163 km 268, s/n - Distrito Industrial - Dourados/MS - Agendamento pelo telefone (67) 3411-2233 r";

QString ATransportar(double v) { return QStringLiteral("A TRANSPORTAR....    ") + Reais(v); }
QString DeTransporte(double v) { return QStringLiteral("DE TRANSPORTE ..... ") + Reais(v); }
// The description printed on an item line (column 7, 36 characters).
QString Descricao(const QString& figura, int pagina, int linha) { return NaFigura(figura, pagina, linha, 7, 36).trimmed(); }

struct Item {
    QString descricao;
    double valor = 0;
    QString produto = QStringLiteral("1112");
};

class ZelmatraAvulsa : public test::NotasAvulsasServicos {
protected:
    void SetUp() override
    {
        NotasAvulsasServicos::SetUp();
        banco().execute("UPDATE tulva_ven.produto SET observacao = NULL, codigo_material = NULL WHERE codigo_produto IN (1111, 1112)");
    }
    // Note 128's items replaced by n lines "ITEM k" of 10,00 x k of product 1112, or as given.
    void itensDe128(int n, const std::map<int, Item>& outros = {})
    {
        banco().execute("DELETE FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 11106");
        for (int k = 1; k <= n; ++k) {
            Item i = outros.count(k) ? outros.at(k) : Item{};
            if (i.descricao.isEmpty()) i.descricao = QStringLiteral("ITEM %1").arg(k);
            if (i.valor == 0) i.valor = 10.0 * k;
            banco().execute("INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo,"
                            " codigo_produto, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total,"
                            " aliquota_icms_nfe, situacao_icms)"
                            " VALUES (1119000 + :k, 11106, 'P', :c, :d, 'KG', 1, 1, :v, :v, 12, '000')",
                            {{"k", k}, {"c", i.produto}, {"d", i.descricao}, {"v", i.valor}});
        }
    }
    void observacaoDoProduto(int produto, const QVariant& texto)
    {
        banco().execute("UPDATE tulva_ven.produto SET observacao = CAST(:o AS varchar) WHERE codigo_produto = :p",
                        {{"o", texto}, {"p", produto}});
    }
    QString figura128()
    {
        const auto doc = imprime({11106}, &ImpressaoNotaAvulsaZelmatra);
        paginas = doc ? int(doc->pages.size()) : 0;
        return doc ? doc->picture() : QString();
    }
    double numero(int nota)
    {
        return banco().scalar("SELECT nota_saida FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = :n", {{"n", nota}}).toDouble();
    }
    double sequencia(int empresa = 1)
    {
        return banco().scalar("SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = :e", {{"e", empresa}})
            .toDouble();
    }
    QString titulo(int sequencial)
    {
        return banco().scalar("SELECT numero_titulo FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = :t",
                              {{"t", sequencial}}).toString();
    }
    // Note 128 issued to the rural property 911 in Itaporã (MS).
    void propriedadeDe128()
    {
        banco().execute("INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf, id_cidade) VALUES (9111, 'Itaporã', 'MS', 9111)");
        banco().execute("INSERT INTO tulva_fin.cep (cep, codigo_cidade) VALUES ('79890-000', 9111)");
        banco().execute("INSERT INTO tulva_agr.propriedade_rural (sequencial_propriedade, nome, inscricao_estadual, endereco, cep)"
                        " VALUES (911, 'Fazenda Boa Vista', '281234567', 'Estrada MS-156 km 12', '79890-000')");
        banco().execute("UPDATE tulva_mat.nota_saida SET id_propriedade_rural = 911 WHERE sequencial_nota_saida = 11106");
    }
    int paginas = 0;
    test::ConfiguracaoDaVez zelmatra{{{QStringLiteral("nota_saida_zelmatra/local_devolucao"), QString::fromUtf8(kLocal)}}};
};

// Note 123 under controla_formulario 0 takes serial 7001: 15 items, the first of 100 characters
// in three pieces of 36; the first sheet's thirteen lines hold items 1 to 11, "A TRANSPORTAR"
// below them with their sum; the second "DE TRANSPORTE" on 22 and items 12 to 15, the totals.
TEST_F(ZelmatraAvulsa, GoldenTwoSheetNoteReadBackAtItsPlaces)
{
    const auto doc = imprime({11101}, &ImpressaoNotaAvulsaZelmatra);
    ASSERT_TRUE(doc.has_value());
    test::expectGolden(QStringLiteral("zelmatra_avulsa_123.txt"), doc->picture());
    const QString figura = QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/zelmatra_avulsa_123.txt")));
    ASSERT_EQ(doc->pages.size(), 2u);
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 2: 66 lines x 166 columns, S12cpp")));

    const double transportado = banco().scalar(
        "SELECT sum(valor_total) FROM (SELECT valor_total FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 11101"
        " ORDER BY sequencial_item_nota_servico LIMIT 11) s").toDouble();
    const QString descricao = banco().scalar("SELECT descricao FROM tulva_mat.item_nota_servico WHERE sequencial_item_nota_servico = 1110101").toString();
    const QString inscricao = banco().scalar("SELECT tulva.formata_rg_inscricao('283456789', 'J', 'MS')").toString();
    const QString cgc = banco().scalar("SELECT cgc FROM tulva_fin.cliente WHERE codigo_cliente = 1111").toString();
    const QString documento = cgc.mid(0, 2) + u'.' + cgc.mid(2, 3) + u'.' + cgc.mid(5, 3) + u'/' + cgc.mid(8, 4) + u'-' + cgc.mid(12, 2);
    for (int pagina = 1; pagina <= 2; ++pagina)
        LeNaFigura(figura, pagina, {
            {2, 63, "XX"}, {7, 33, "5101"}, {10, 2, "Casa de Carnes Pantanal"}, {10, 63, documento},
            {10, 86, "16/03/2026"}, {12, 2, "Rua Marcelino Pires 1200"}, {12, 48, "Centro"}, {12, 73, "79805-111"},
            {12, 86, "17/03/2026"}, {14, 2, "Dourados"}, {14, 45, "(67) 3421-5500"}, {14, 59, "MS"},
        });
    // The first sheet: the nature cut to 25, the registration, the titles, the items; the boxes
    // crossed out and the number at the foot.
    LeNaFigura(figura, 1, {
        {7, 1, "Venda de producao do esta "}, {14, 63, inscricao},
        {17, 2, "7001-1"}, {17, 17, "15/04/2026"}, {17, 31, QStringLiteral("%1").arg(Reais(6025), 15)},
        {18, 2, "7001-2"}, {18, 17, "15/05/2026"}, {17, 50, "7001-3"}, {17, 65, "15/06/2026"},
        {17, 78, QStringLiteral("%1").arg(Reais(0), 15)},
        {22, 1, " 1111"}, {22, 7, descricao.left(36)}, {23, 7, descricao.mid(36, 36)}, {24, 7, descricao.mid(72)},
        {22, 48, "000"}, {22, 52, "K"}, {22, 53, "    001"}, {22, 65, " 10,0000"}, {22, 79, "    100,00"}, {22, 94, "12"},
        {25, 1, " 1112"}, {25, 7, "CORTE BOVINO 2"}, {25, 53, "    002"}, {25, 79, "    200,00"},
        {34, 7, "CORTE BOVINO 11"}, {35, 28, ATransportar(transportado)},
        {42, 8, "******"}, {42, 82, "******"}, {47, 4, "****************"}, {49, 75, "*********"}, {51, 85, "*******"},
        {63, 5, "7001"},
    });
    EXPECT_EQ(NaFiguraAteOFim(figura, 1, 2, 86), QString());
    EXPECT_EQ(NaFiguraAteOFim(figura, 1, 36, 1), QString());
    // The second sheet: the number, the code and the nature, no registration; the totals.
    LeNaFigura(figura, 2, {
        {2, 86, "007001"}, {7, 1, "5101-Venda de producao do"},
        {22, 1, DeTransporte(transportado)}, {23, 7, "CORTE BOVINO 12"}, {26, 7, "CORTE BOVINO 15"},
        {36, 7, "Entregar na doca 3 Horario de recebimento 7h as 11h"},
        {42, 8, Reais(12000)}, {42, 24, Reais(1440)}, {42, 50, "0,00"}, {42, 70, "0,00"}, {42, 82, Reais(12000)},
        {44, 8, Reais(50)}, {44, 24, "0,00"}, {44, 50, "0,00"}, {44, 70, "0,00"}, {44, 82, Reais(12050)},
        {47, 4, "Transportes Pantanal Ltda"}, {47, 58, "1"}, {47, 60, "MSA1111"}, {47, 75, "55666777000188"},
        {49, 4, "Rua das Cargas 90"}, {49, 48, "Campo Grande do Sul Mat"}, {49, 71, "MS"}, {49, 75, "280000111"},
        {51, 10, "15"}, {51, 20, "CAIXA"}, {51, 72, "1250,500"}, {51, 85, "1200,000"},
        {54, 1, "Pedido de compra 4471 do cliente, entrega "}, {55, 1, "programada 1"},
    });
    EXPECT_EQ(NaFiguraAteOFim(figura, 2, 14, 63), QString());
    EXPECT_EQ(NaFiguraAteOFim(figura, 2, 27, 1), QString());
    EXPECT_EQ(NaFiguraAteOFim(figura, 2, 63, 1), QString());
    // Numbered and marked before the sheet, the titles after the number.
    EXPECT_EQ(numero(11101), 7001);
    EXPECT_EQ(situacao(11101), "I");
    EXPECT_EQ(sequencia(), 7001);
    EXPECT_EQ(titulo(111011), QStringLiteral("7001-1"));
    EXPECT_EQ(banco().scalar("SELECT uf FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 11101").toString(), "MS");

    const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
    if (!retratos.isEmpty()) platform::pageImage(*doc, 0, 110).save(QDir(retratos).filePath("zelmatra-avulsa.png"));
}

// The numbering by the setting: under 0 the company's next serial (999999 gives 1000001, the
// serial ending in six zeros skipped), stored with the titles and the sequence; under 1 or Null
// the note's own number, nothing locked or renumbered, the note marked all the same. Fourteen
// items, so the number shows at the foot and on the continuation header.
TEST_F(ZelmatraAvulsa, NumberingBySetting)
{
    struct Caso {
        QVariant controla;
        double sequencia, numero;
        const char* rodape;
        const char* cabecalho;
        const char* titulo;
    };
    // Whether company 1's sequence row is held by this session, as another session sees it (the
    // job's unit lives inside the test's transaction, so a lock it took is still held here).
    auto outra = test::SessaoPreparada(1);
    const auto travada = [&] {
        return outra->scalar("SELECT count(*) FROM (SELECT 1 FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 1"
                             " FOR UPDATE SKIP LOCKED) livre").toInt() == 0;
    };
    for (const Caso& c : {Caso{0, 7000, 7001, "7001", "007001", "7001"}, Caso{0, 999999, 1000001, "000001", "1000001", "1000001"},
                          Caso{1, 7000, 128, "128", "000128", "128"}, Caso{QVariant(), 7000, 128, "128", "000128", "128"}}) {
        SCOPED_TRACE(c.rodape);
        banco().execute("SAVEPOINT caso");
        banco().execute("UPDATE tulva.config_tulva SET controla_formulario = CAST(:c AS numeric)", {{"c", c.controla}});
        // Touched only when it changes, so a lock after the run is the run's.
        banco().execute("UPDATE tulva_mat.nota_saida_sequencia SET sequencia_nota = :s WHERE codigo_empresa = 1 AND sequencia_nota <> :s",
                        {{"s", c.sequencia}});
        itensDe128(14);
        const QString f = figura128();
        ASSERT_EQ(paginas, 2);
        EXPECT_EQ(travada(), c.controla == QVariant(0));
        EXPECT_EQ(NaFiguraAteOFim(f, 1, 63, 5), QString::fromUtf8(c.rodape));
        EXPECT_EQ(NaFiguraAteOFim(f, 2, 2, 86), QString::fromUtf8(c.cabecalho));
        EXPECT_EQ(situacao(11106), "I");
        EXPECT_EQ(numero(11106), c.numero);
        EXPECT_EQ(sequencia(), c.controla == QVariant(0) ? c.numero : c.sequencia);
        EXPECT_EQ(titulo(111061), QString::fromUtf8(c.titulo));
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
    {
        // Printed already: its own number, nothing written.
        const auto doc = imprime({11102}, &ImpressaoNotaAvulsaZelmatra);
        ASSERT_TRUE(doc.has_value());
        EXPECT_EQ(numero(11102), 124);
        EXPECT_EQ(sequencia(), 7000);
        EXPECT_EQ(titulo(111021), QStringLiteral("124-1"));
    }
}

// Setup not confirmed: nothing printed, numbered or marked. A company without a sequence row is
// refused before anything opens.
TEST_F(ZelmatraAvulsa, CancelledSetupAndCompanyWithoutSequence)
{
    {
        impressoras.acceptDialog = false;
        const auto doc = imprime({11106}, &ImpressaoNotaAvulsaZelmatra);
        EXPECT_FALSE(doc.has_value() && !doc->pages.empty() && !doc->pages[0].texts.empty());
        EXPECT_TRUE(saidas().isEmpty());
        EXPECT_EQ(situacao(11106), "G");
        EXPECT_EQ(numero(11106), 128);
        EXPECT_EQ(sequencia(), 7000);
        impressoras.acceptDialog = true;
    }
    {
        banco().execute("UPDATE tulva_mat.nota_saida SET codigo_empresa = 2 WHERE sequencial_nota_saida = 11106");
        frame::LimpaClausulaIn(banco(), 0);
        frame::GravaClausulaInNumeros(banco(), 0, {11106});
        platform::MatrixPrinter impressora;
        impressora.outputFile = pasta.filePath(QStringLiteral("trabalho.prn"));
        EXPECT_THROW(ImpressaoNotaAvulsaZelmatra(layouts::manual_notes::Chamada{nullptr, impressora}), platform::Error);
        EXPECT_FALSE(impressora.lastDocument().has_value());
        EXPECT_EQ(situacao(11106), "G");
        EXPECT_EQ(numero(11106), 128);
    }
}

// The sheets by item lines: 13 fit one sheet; 14 go on over; 26 fill the second sheet (twelve
// under "DE TRANSPORTE"), the 26th on a third.
TEST_F(ZelmatraAvulsa, PagingByItemLines)
{
    struct Caso {
        int itens, paginas;
    };
    const auto soma = [](int n) { return 10.0 * n * (n + 1) / 2; };
    for (const Caso& c : {Caso{13, 1}, Caso{14, 2}, Caso{26, 3}}) {
        SCOPED_TRACE(c.itens);
        banco().execute("SAVEPOINT caso");
        itensDe128(c.itens);
        const QString f = figura128();
        ASSERT_EQ(paginas, c.paginas);
        EXPECT_EQ(Descricao(f, 1, 22), QStringLiteral("ITEM 1"));
        EXPECT_EQ(Descricao(f, 1, 34), QStringLiteral("ITEM 13"));
        EXPECT_EQ(NaFiguraAteOFim(f, c.paginas, 44, 82), Reais(300)); // the note's stored total, on its last sheet
        if (c.paginas == 1) {
            EXPECT_EQ(NaFiguraAteOFim(f, 1, 35, 1), QString());
        } else {
            EXPECT_EQ(NaFiguraAteOFim(f, 1, 35, 28), ATransportar(soma(13)));
            EXPECT_EQ(NaFigura(f, 1, 44, 82, 6), QStringLiteral("******"));
            EXPECT_EQ(NaFiguraAteOFim(f, 2, 22, 1), DeTransporte(soma(13)));
            EXPECT_EQ(Descricao(f, 2, 23), QStringLiteral("ITEM 14"));
        }
        if (c.paginas == 3) {
            EXPECT_EQ(Descricao(f, 2, 34), QStringLiteral("ITEM 25"));
            EXPECT_EQ(NaFiguraAteOFim(f, 2, 35, 28), ATransportar(soma(25)));
            EXPECT_EQ(NaFiguraAteOFim(f, 3, 22, 1), DeTransporte(soma(25)));
            EXPECT_EQ(Descricao(f, 3, 23), QStringLiteral("ITEM 26"));
        }
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// Thirteen items each with a short product observation take 26 lines: the sheet breaks when its
// thirteen lines are used (the 7th item on 34, its observation on the next sheet under "DE
// TRANSPORTE"), so the items never run over the body observation and totals.
TEST_F(ZelmatraAvulsa, ProductObservationsCountTheirLines)
{
    const auto soma = [](int n) { return 10.0 * n * (n + 1) / 2; };
    itensDe128(13);
    observacaoDoProduto(1112, QStringLiteral("MANTER REFRIGERADO"));
    const QString f = figura128();
    ASSERT_EQ(paginas, 3);
    LeNaFigura(f, 1, {{22, 7, "ITEM 1"}, {23, 7, "MANTER REFRIGERADO"}, {33, 7, "MANTER REFRIGERADO"}, {34, 7, "ITEM 7"},
                      {35, 28, ATransportar(soma(7))}});
    LeNaFigura(f, 2, {{22, 1, DeTransporte(soma(7))}, {23, 7, "MANTER REFRIGERADO"}, {24, 7, "ITEM 8"}, {34, 7, "ITEM 13"},
                      {35, 28, ATransportar(soma(13))}});
    for (int pagina = 1; pagina <= 2; ++pagina) EXPECT_EQ(NaFiguraAteOFim(f, pagina, 36, 1), QString());
    LeNaFigura(f, 3, {{22, 1, DeTransporte(soma(13))}, {23, 7, "MANTER REFRIGERADO"}, {44, 82, Reais(300)}});
    EXPECT_EQ(NaFiguraAteOFim(f, 3, 24, 1), QString());
}

// A product observation as stored in comp17 on the line below its item: 55 characters on one
// line, 56 on two (the 56th alone), nothing past 155; a description of 36 characters on one
// line, 37 on two.
TEST_F(ZelmatraAvulsa, ObservationsAndDescriptionPieces)
{
    const QString t55 = QStringLiteral("Conservar entre 0 e 4 graus, não recongelar após aberto").left(55).leftJustified(55, u'x');
    const QString d36 = QStringLiteral("D").repeated(35) + u'6';
    struct Caso {
        QString observacao;
        QString descricao;
        std::vector<test::Posicao> posicoes;
        int vazia; // the first line left empty
    };
    const std::vector<Caso> casos = {
        {t55, QStringLiteral("CURTA"), {{22, 7, "CURTA"}, {23, 7, t55}}, 24},
        {t55 + u'Z', QStringLiteral("CURTA"), {{23, 7, t55}, {24, 7, "Z"}}, 25},
        {t55 + QStringLiteral("Y").repeated(100) + u'Q', QStringLiteral("CURTA"), {{23, 7, t55}, {24, 7, QStringLiteral("Y").repeated(100)}}, 25},
        {QString(), d36, {{22, 7, d36}}, 23},
        {QString(), d36 + u'7', {{22, 7, d36}, {23, 7, "7"}}, 24},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.observacao + c.descricao).toStdString());
        banco().execute("SAVEPOINT caso");
        itensDe128(1, {{1, {c.descricao, 300}}});
        observacaoDoProduto(1112, c.observacao.isEmpty() ? QVariant() : QVariant(c.observacao));
        const QString f = figura128();
        ASSERT_EQ(paginas, 1);
        LeNaFigura(f, 1, c.posicoes);
        EXPECT_EQ(NaFiguraAteOFim(f, 1, c.vazia, 1), QString());
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
    // In comp17 on the job's page.
    observacaoDoProduto(1112, t55);
    itensDe128(1);
    const auto doc = imprime({11106}, &ImpressaoNotaAvulsaZelmatra);
    ASSERT_TRUE(doc.has_value());
    bool emComp17 = false;
    for (const platform::MatrixText& t : doc->pages[0].texts)
        if (t.line == 23 && t.column == 7) emComp17 = t.fonts == platform::FonteSet{platform::TipoFonte::comp17};
    EXPECT_TRUE(emComp17);
}

// A note to a rural property: its name and address, no district, its postal code's city and
// state, its CEP and registration.
TEST_F(ZelmatraAvulsa, RuralPropertyInPlaceOfTheAddress)
{
    propriedadeDe128();
    const QString inscricao = banco().scalar("SELECT tulva.formata_rg_inscricao('281234567', 'J', 'MS')").toString();
    const QString f = figura128();
    LeNaFigura(f, 1, {{12, 2, "Fazenda Boa Vista-Estrada MS-156 km 12"}, {12, 73, "79890-000"}, {14, 2, "Itaporã"},
                      {14, 59, "MS"}, {14, 63, inscricao}});
    EXPECT_EQ(NaFigura(f, 1, 12, 48, 20).trimmed(), QString());
}

// Four titles by due date, across a year end; the fifth is not printed.
TEST_F(ZelmatraAvulsa, FourTitlesByDueDate)
{
    banco().execute("DELETE FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 11106");
    const QStringList vencimentos = {"2027-01-05", "2026-12-20", "2027-02-05", "2027-03-05", "2027-04-05"};
    for (int k = 0; k < vencimentos.size(); ++k) {
        banco().execute("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo,"
                        " codigo_cliente, data_emissao, data_vencimento, data_vencimento_original, valor, sequencial_especie_titulo)"
                        " VALUES (1169100 + :k, 1, '128-' || :n, 1111, '2026-03-20', CAST(:v AS date), CAST(:v AS date), 10 + :k, 111)",
                        {{"k", k}, {"n", k + 1}, {"v", vencimentos[k]}});
        banco().execute("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)"
                        " VALUES (1169100 + :k, 11106)", {{"k", k}});
    }
    banco().execute("UPDATE tulva.config_tulva SET controla_formulario = 1");
    const QString f = figura128();
    LeNaFigura(f, 1, {
        {17, 2, "128-2"}, {17, 17, "20/12/2026"}, {17, 31, QStringLiteral("%1").arg(Reais(11), 15)},
        {18, 2, "128-1"}, {18, 17, "05/01/2027"}, {18, 31, QStringLiteral("%1").arg(Reais(10), 15)},
        {17, 50, "128-3"}, {17, 65, "05/02/2027"}, {17, 78, QStringLiteral("%1").arg(Reais(12), 15)},
        {18, 50, "128-4"}, {18, 65, "05/03/2027"},
    });
    EXPECT_FALSE(f.contains(QStringLiteral("128-5")));
    EXPECT_FALSE(f.contains(QStringLiteral("05/04/2027")));
}

// The packaging declaration in place of the additional observations: an item with an observation
// whose material is kept by lot and validity; seven lines from 54 in comp17, pieces of 60 and the
// rest. A lot-kept item without observation, or an observed item of a material without lots,
// leaves the additional observations.
TEST_F(ZelmatraAvulsa, PackagingDeclarationForLotKeptGoods)
{
    banco().execute("INSERT INTO tulva_mat.material (codigo_material, nome, utiliza_lote_validade) VALUES (911, 'Defensivo', 1),"
                    " (912, 'Carne', 0) ON CONFLICT (codigo_material) DO UPDATE SET utiliza_lote_validade = excluded.utiliza_lote_validade");
    banco().execute("UPDATE tulva_mat.nota_saida SET observacoes_adicionais = 'Entrega agendada' WHERE sequencial_nota_saida = 11106");
    const QString declaracao = layouts::TextoDeclaracaoEmbalagem();
    ASSERT_EQ(declaracao.size(), 374);
    struct Caso {
        int material;
        bool observacao;
        bool declara;
    };
    for (const Caso& c : {Caso{911, true, true}, Caso{911, false, false}, Caso{912, true, false}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.material).arg(c.observacao).toStdString());
        banco().execute("SAVEPOINT caso");
        banco().execute("UPDATE tulva_ven.produto SET codigo_material = :m WHERE codigo_produto = 1112", {{"m", c.material}});
        observacaoDoProduto(1112, c.observacao ? QVariant(QStringLiteral("Lote e validade na embalagem")) : QVariant());
        itensDe128(2, {{2, {QStringLiteral("PICANHA"), 20, QStringLiteral("1111")}}});
        const auto doc = imprime({11106}, &ImpressaoNotaAvulsaZelmatra);
        ASSERT_TRUE(doc.has_value());
        const QString f = doc->picture();
        if (c.declara) {
            for (int k = 0; k < 7; ++k) EXPECT_EQ(NaFigura(f, 1, 54 + k, 2, 60), declaracao.mid(60 * k, 60).leftJustified(60)) << k;
            EXPECT_FALSE(f.contains(QStringLiteral("Entrega agendada")));
            // Each of the seven lines in comp17 at column 2.
            std::set<int> emComp17;
            for (const platform::MatrixText& t : doc->pages[0].texts)
                if (t.line >= 54 && t.line <= 60 && t.column == 2 && t.fonts == platform::FonteSet{platform::TipoFonte::comp17})
                    emComp17.insert(t.line);
            EXPECT_EQ(emComp17, (std::set<int>{54, 55, 56, 57, 58, 59, 60}));
        } else {
            EXPECT_EQ(NaFiguraAteOFim(f, 1, 54, 1), QStringLiteral("Entrega agendada"));
            EXPECT_FALSE(f.contains(QStringLiteral("Declaramos")));
        }
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The company-3 form: note 301 of company 3 (sequence 3000), its products and services as given.
class ZelmatraEmpresa3 : public ZelmatraAvulsa {
protected:
    void SetUp() override
    {
        ZelmatraAvulsa::SetUp();
        banco().execute("INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa)"
                        " VALUES (3, 'Zelmatra Tres Ltda', '33.333.333/0001-33', 'J') ON CONFLICT (codigo_empresa) DO NOTHING");
        banco().execute("INSERT INTO tulva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (3, 3000)"
                        " ON CONFLICT (codigo_empresa) DO UPDATE SET sequencia_nota = 3000");
        banco().execute("UPDATE tulva_mat.nota_saida SET codigo_empresa = 3 WHERE sequencial_nota_saida = 11301");
    }
    QString figura301(layouts::manual_notes::RotinaLeiaute rotina = &ImpressaoNotaAvulsaZelmatraEmpresa3)
    {
        const auto doc = imprime({11301}, rotina);
        paginas = doc ? int(doc->pages.size()) : 0;
        return doc ? doc->picture() : QString();
    }
    void retencoes()
    {
        banco().execute("INSERT INTO tulva_fis.tipo_imposto (codigo_tipo_imposto, descricao) VALUES (5, 'IRRF'), (7, 'PIS')"
                        " ON CONFLICT (codigo_tipo_imposto) DO NOTHING");
        banco().execute("INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,"
                        " codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)"
                        " VALUES (11301, 5, 1, 5101, 100, 1.5, 1.00), (11301, 5, 1, 5101, 100, 1.5, 0.50),"
                        " (11301, 7, 1, 5101, 2800, 0.65, 18.20)");
    }
};

// Note 301 on company 3's form: eleven products (the first in three pieces) and seven services
// (the first in two), the goods first. The first sheet's eight goods lines hold products 1 to 6,
// "A TRANSPORTAR" below them; the second "DE TRANSPORTE" on 21, products 7 to 11 and the
// services from 35 to 37; the services go on over two more sheets; on the last the ISS, the
// services' and goods' totals and the withheld taxes.
TEST_F(ZelmatraEmpresa3, GoldenGoodsAndServicesReadBackAtTheirPlaces)
{
    retencoes();
    const auto doc = imprime({11301}, &ImpressaoNotaAvulsaZelmatraEmpresa3);
    ASSERT_TRUE(doc.has_value());
    test::expectGolden(QStringLiteral("zelmatra3_avulsa_301.txt"), doc->picture());
    const QString figura = QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/zelmatra3_avulsa_301.txt")));
    ASSERT_EQ(doc->pages.size(), 4u);
    const auto soma = [&](const char* tipo, int n) {
        return banco().scalar("SELECT coalesce(sum(valor_total), 0) FROM (SELECT valor_total FROM tulva_mat.item_nota_servico"
                              " WHERE sequencial_nota_saida = 11301 AND tipo = :t ORDER BY sequencial_item_nota_servico LIMIT :n) s",
                              {{"t", QString::fromUtf8(tipo)}, {"n", n}}).toDouble();
    };
    const double iss = banco().scalar("SELECT sum(valor_total * aliquota_issqn_nfe / 100) FROM tulva_mat.item_nota_servico"
                                      " WHERE sequencial_nota_saida = 11301").toDouble();
    const QString produto = banco().scalar("SELECT descricao FROM tulva_mat.item_nota_servico WHERE sequencial_item_nota_servico = 1130101").toString();
    const QString servico = banco().scalar("SELECT descricao FROM tulva_mat.item_nota_servico WHERE sequencial_item_nota_servico = 1130201").toString();
    const QString irrf = banco().scalar("SELECT descricao FROM tulva_fis.tipo_imposto WHERE codigo_tipo_imposto = 5").toString();
    const QString pis = banco().scalar("SELECT descricao FROM tulva_fis.tipo_imposto WHERE codigo_tipo_imposto = 7").toString();
    LeNaFigura(figura, 1, {
        {1, 63, "XX"}, {6, 1, "Venda de producao do esta"}, {6, 33, "5101"}, {9, 2, "Casa de Carnes Pantanal"},
        {9, 85, "16/03/2026"}, {11, 85, "17/03/2026"}, {13, 85, "10:30:15"},
        {16, 2, "3001-1"}, {17, 2, "3001-2"}, {16, 50, "3001-3"}, {17, 50, "3001-4"},
        {21, 1, " 1111"}, {21, 7, produto.left(36)}, {23, 7, produto.mid(72, 28)}, {28, 7, "CORTE BOVINO 6"},
        {29, 28, ATransportar(soma("P", 6))},
        {36, 82, "*****"}, {38, 82, "*****"}, {41, 82, "******"}, {43, 8, "******"}, {46, 4, "****************"},
        {62, 5, "3001"},
    });
    EXPECT_EQ(NaFiguraAteOFim(figura, 1, 1, 86), QString());
    EXPECT_EQ(NaFiguraAteOFim(figura, 1, 33, 1), QString());
    EXPECT_FALSE(figura.contains(QStringLiteral("3001-5")));
    LeNaFigura(figura, 2, {
        {1, 86, "003001"}, {6, 1, "5101-Venda de producao do"},
        {21, 1, DeTransporte(soma("P", 6))}, {22, 7, "CORTE BOVINO 7"}, {26, 7, "CORTE BOVINO 11"},
        {27, 28, ATransportar(soma("P", 11) + soma("S", 2))},
        {35, 2, servico.left(68)}, {36, 2, servico.mid(68)}, {37, 2, "SERVICO DE CAMARA FRIA 2"},
    });
    const int ultima = 4;
    LeNaFigura(figura, ultima, {
        {21, 1, DeTransporte(soma("P", 11) + soma("S", 5))},
        {35, 2, "SERVICO DE CAMARA FRIA 6"}, {36, 2, "SERVICO DE CAMARA FRIA 7"},
        {29, 7, "Servicos de desossa e embalagem conforme contrato 88"},
        {36, 82, Reais(iss)}, {38, 82, Reais(soma("S", 7))}, {41, 8, Reais(6600)}, {41, 24, Reais(792)},
        {41, 82, Reais(soma("P", 11))}, {43, 82, Reais(6600)},
        {46, 4, "Transportes Pantanal Ltda"}, {46, 58, "2"}, {46, 60, "MSA3011"},
        {53, 2, "RETENCAO CONFORME LEI 10833/2003"},
    });
    EXPECT_EQ(NaFiguraAteOFim(figura, ultima, 62, 1), QString());
    // The withheld taxes by description and rate, their amounts summed.
    const QString linha54 = NaFiguraAteOFim(figura, ultima, 54, 2), linha55 = NaFiguraAteOFim(figura, ultima, 55, 2);
    const QString esperadoIrrf = irrf.leftJustified(12, u' ', true) + QStringLiteral("1,50%   ") + QStringLiteral("%1").arg(Reais(1.5), 10);
    const QString esperadoPis = pis.leftJustified(12, u' ', true) + QStringLiteral("0,65%   ") + QStringLiteral("%1").arg(Reais(18.2), 10);
    EXPECT_EQ(QStringList({linha54, linha55}), (irrf < pis ? QStringList{esperadoIrrf, esperadoPis} : QStringList{esperadoPis, esperadoIrrf}));
    EXPECT_EQ(NaFiguraAteOFim(figura, ultima, 56, 1), QString());
    EXPECT_EQ(numero(11301), 3001);
    EXPECT_EQ(sequencia(3), 3001);
    EXPECT_EQ(situacao(11301), "I");

    const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
    if (!retratos.isEmpty()) platform::pageImage(*doc, 0, 110).save(QDir(retratos).filePath("zelmatra3-avulsa.png"));
}

// The areas, the sheet checked after every item: 8 goods lines fit the first sheet (a single
// sheet shows no number), 9 go on over (seven under "DE TRANSPORTE"); eight goods and a service:
// the goods area is full and the note has more lines, so the service goes to 35 of the next
// sheet; five short services fill 33-37 and the totals go to the next sheet, six put the sixth on
// 35 of it; no withheld taxes, no heading.
TEST_F(ZelmatraEmpresa3, GoodsAndServicesAreas)
{
    struct Caso {
        int produtos, servicos, paginas;
    };
    for (const Caso& c : {Caso{8, 0, 1}, Caso{9, 0, 2}, Caso{8, 1, 2}, Caso{0, 5, 2}, Caso{0, 6, 2}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.produtos).arg(c.servicos).toStdString());
        banco().execute("SAVEPOINT caso");
        std::map<int, QString> curtas;
        curtas[1] = QStringLiteral("PRODUTO 1");
        std::map<int, QString> servicosCurtos;
        servicosCurtos[1] = QStringLiteral("SERVICO 1");
        itens(c.produtos, c.servicos, curtas, servicosCurtos);
        const QString f = figura301();
        ASSERT_EQ(paginas, c.paginas);
        EXPECT_EQ(NaFiguraAteOFim(f, 1, 53, 1), QString());
        if (c.paginas == 1) {
            EXPECT_EQ(NaFiguraAteOFim(f, 1, 62, 1), QString());
            EXPECT_EQ(NaFiguraAteOFim(f, 1, 1, 86), QString());
        }
        if (c.produtos == 8) { EXPECT_EQ(NaFigura(f, 1, 28, 7, 9), QStringLiteral("PRODUTO 8")); }
        if (c.produtos == 9) {
            EXPECT_EQ(NaFiguraAteOFim(f, 1, 29, 28), ATransportar(3600));
            EXPECT_EQ(NaFiguraAteOFim(f, 2, 21, 1), DeTransporte(3600));
            EXPECT_EQ(NaFigura(f, 2, 22, 7, 9), QStringLiteral("PRODUTO 9"));
            EXPECT_EQ(NaFiguraAteOFim(f, 2, 41, 82), Reais(4500));
        }
        if (c.produtos == 8 && c.servicos == 1) {
            EXPECT_EQ(NaFiguraAteOFim(f, 1, 29, 28), ATransportar(3600));
            EXPECT_EQ(NaFiguraAteOFim(f, 1, 33, 1), QString());
            EXPECT_EQ(NaFiguraAteOFim(f, 2, 21, 1), DeTransporte(3600));
            EXPECT_EQ(NaFiguraAteOFim(f, 2, 35, 2), QStringLiteral("SERVICO 1"));
            EXPECT_EQ(NaFiguraAteOFim(f, 2, 38, 82), Reais(100));
        }
        if (c.servicos >= 5) {
            EXPECT_EQ(NaFiguraAteOFim(f, 1, 37, 2), QStringLiteral("SERVICO 5"));
            EXPECT_EQ(NaFiguraAteOFim(f, 1, 21, 28), ATransportar(1500));
            EXPECT_EQ(NaFiguraAteOFim(f, 1, 38, 82), QStringLiteral("*****"));
            EXPECT_EQ(NaFiguraAteOFim(f, 2, 21, 1), DeTransporte(1500));
        }
        if (c.servicos == 5) {
            EXPECT_EQ(NaFiguraAteOFim(f, 2, 35, 1), QString());
            EXPECT_EQ(NaFiguraAteOFim(f, 2, 38, 82), Reais(1500));
        }
        if (c.servicos == 6) {
            EXPECT_EQ(NaFiguraAteOFim(f, 2, 35, 2), QStringLiteral("SERVICO 6"));
            EXPECT_EQ(NaFiguraAteOFim(f, 2, 38, 82), Reais(2100));
        }
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// A product observation prints on the goods lines whatever the item's type: a service of
// product 1111 with an observation of 30 and of 60 characters puts it in comp17 at column 7 below
// the two goods (one line, or 55 characters and the rest), the services going on 33 and 34.
TEST_F(ZelmatraEmpresa3, ServiceObservationOnTheGoodsLines)
{
    const QString t60 = QStringLiteral("Execucao conforme contrato 88 ").repeated(2);
    for (const QString& texto : {t60.left(30), t60}) {
        SCOPED_TRACE(texto.size());
        banco().execute("SAVEPOINT caso");
        itens(2, 2);
        banco().execute("UPDATE tulva_mat.item_nota_servico SET codigo_produto = '1111' WHERE sequencial_item_nota_servico = 1139501");
        observacaoDoProduto(1111, texto);
        const auto doc = imprime({11301}, &ImpressaoNotaAvulsaZelmatraEmpresa3);
        ASSERT_TRUE(doc.has_value());
        ASSERT_EQ(doc->pages.size(), 1u);
        const QString f = doc->picture();
        LeNaFigura(f, 1, {{21, 7, "PRODUTO 1"}, {22, 7, "PRODUTO 2"}, {33, 2, "SERVICO 1"}, {34, 2, "SERVICO 2"}});
        EXPECT_EQ(NaFiguraAteOFim(f, 1, 23, 7), texto.left(55).trimmed());
        EXPECT_EQ(NaFiguraAteOFim(f, 1, 24, 7), texto.mid(55).trimmed());
        bool emComp17 = false;
        for (const platform::MatrixText& t : doc->pages[0].texts)
            if (t.line == 23 && t.column == 7) emComp17 = t.fonts == platform::FonteSet{platform::TipoFonte::comp17};
        EXPECT_TRUE(emComp17);
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The withheld taxes end at the sheet's last line: fourteen rates print thirteen rows (54 to 66).
TEST_F(ZelmatraEmpresa3, WithheldTaxesEndAtTheLastLine)
{
    banco().execute("INSERT INTO tulva_fis.tipo_imposto (codigo_tipo_imposto, descricao) VALUES (5, 'IRRF')"
                    " ON CONFLICT (codigo_tipo_imposto) DO NOTHING");
    banco().execute("INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,"
                    " codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)"
                    " SELECT 11301, 5, 1, 5101, 100, k, k FROM generate_series(1, 14) k");
    itens(1, 1);
    const auto doc = imprime({11301}, &ImpressaoNotaAvulsaZelmatraEmpresa3);
    ASSERT_TRUE(doc.has_value());
    const QString f = doc->picture();
    EXPECT_EQ(NaFiguraAteOFim(f, 1, 53, 2), QStringLiteral("RETENCAO CONFORME LEI 10833/2003"));
    EXPECT_EQ(NaFigura(f, 1, 54, 14, 5), QStringLiteral("1,00%"));
    EXPECT_EQ(NaFigura(f, 1, 66, 14, 6), QStringLiteral("13,00%"));
    int linhas = 0;
    for (const platform::MatrixText& t : doc->pages[0].texts)
        if (t.column == 14 && t.line >= 54) ++linhas;
    EXPECT_EQ(linhas, 13);
    EXPECT_FALSE(f.contains(QStringLiteral("14,00%")));
}

// The main form hands a selection whose highest company is 3 over to the company-3 form, then
// ends by the silent abort: the company-3 sheet printed, the serial of company 3 drawn.
TEST_F(ZelmatraEmpresa3, MainFormHandsCompanyThreeOver)
{
    std::optional<platform::MatrixDocument> doc;
    EXPECT_THROW(doc = imprime({11301}, &ImpressaoNotaAvulsaZelmatra), platform::Abort);
    EXPECT_EQ(numero(11301), 3001);
    EXPECT_EQ(sequencia(3), 3001);
    EXPECT_EQ(sequencia(1), 7000);
    EXPECT_EQ(situacao(11301), "I");
    EXPECT_TRUE(saidas().contains(QStringLiteral("trabalho.prn")));
}

// The company-7 form: company 7 with sequence 700.
class ZelmatraEmpresa7 : public ZelmatraAvulsa {
protected:
    void SetUp() override
    {
        ZelmatraAvulsa::SetUp();
        banco().execute("INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa)"
                        " VALUES (7, 'Zelmatra Sete Ltda', '77.777.777/0001-77', 'J') ON CONFLICT (codigo_empresa) DO NOTHING");
        banco().execute("INSERT INTO tulva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (7, 700)"
                        " ON CONFLICT (codigo_empresa) DO UPDATE SET sequencia_nota = 700");
        banco().execute("UPDATE tulva_mat.nota_saida SET codigo_empresa = 7 WHERE sequencial_nota_saida IN (11101, 11106)");
    }
    QString figura7(const QVariantList& notas)
    {
        const auto doc = imprime(notas, &ImpressaoNotaAvulsaZelmatraEmpresa7);
        paginas = doc ? int(doc->pages.size()) : 0;
        return doc ? doc->picture() : QString();
    }
};

// Note 123 on company 7's form: the header, fifteen items (the first in pieces of 40) from 18,
// quantity, unit value, total and description only; the ICMS of its first type-11 row (none:
// 0,00), the note's total, carrier, the additional observations in comp12; the serial 701 drawn,
// stored and never printed.
TEST_F(ZelmatraEmpresa7, GoldenSheetReadBackAtItsPlaces)
{
    const auto doc = imprime({11101}, &ImpressaoNotaAvulsaZelmatraEmpresa7);
    ASSERT_TRUE(doc.has_value());
    test::expectGolden(QStringLiteral("zelmatra7_avulsa_123.txt"), doc->picture());
    const QString figura = QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/zelmatra7_avulsa_123.txt")));
    ASSERT_EQ(doc->pages.size(), 1u);
    const QString descricao = banco().scalar("SELECT descricao FROM tulva_mat.item_nota_servico WHERE sequencial_item_nota_servico = 1110101").toString();
    const QString inscricao = banco().scalar("SELECT tulva.formata_rg_inscricao('283456789', 'J', 'MS')").toString();
    LeNaFigura(figura, 1, {
        {8, 2, "Venda de producao do esta"}, {8, 30, "5101"}, {11, 2, "Casa de Carnes Pantanal"}, {11, 85, "16/03/2026"},
        {13, 2, "Rua Marcelino Pires 1200"}, {13, 53, "Centro"}, {13, 71, "79805-111"}, {13, 85, "17/03/2026"},
        {15, 2, "Dourados"}, {15, 39, "(67) 3421-5500"}, {15, 58, "MS"}, {15, 63, inscricao}, {15, 86, "10:30:15"},
        {18, 14, descricao.left(40)}, {19, 14, descricao.mid(40, 40)}, {20, 14, descricao.mid(80)},
        {18, 57, "    001"}, {18, 69, " 10,0000"}, {18, 81, "    100,00"},
        {21, 14, "CORTE BOVINO 2"}, {34, 14, "CORTE BOVINO 15"},
        {38, 5, "Entregar na doca 3 Horario de recebimento 7h as 11h"},
        {43, 6, "0,00"}, {43, 21, "0,00"}, {43, 75, Reais(12050)},
        {46, 2, "Transportes Pantanal Ltda"}, {46, 56, "1"}, {46, 59, "MSA1111"}, {46, 77, "55666777000188"},
        {48, 2, "Rua das Cargas 90"}, {48, 73, "MS"}, {50, 6, "15"}, {50, 15, "CAIXA"},
        {52, 2, "Pedido de compra 4471 do cliente, entrega "}, {53, 2, "programada 1"},
    });
    for (const auto& [linha, coluna] : std::vector<std::pair<int, int>>{{2, 63}, {17, 2}, {63, 1}, {62, 1}})
        EXPECT_EQ(NaFiguraAteOFim(figura, 1, linha, coluna), QString()) << linha;
    EXPECT_FALSE(figura.contains(QStringLiteral("701")));
    EXPECT_EQ(numero(11101), 701);
    EXPECT_EQ(sequencia(7), 701);
    EXPECT_EQ(titulo(111011), QStringLiteral("701-1"));
    EXPECT_EQ(situacao(11101), "I");
}

// A rural property: its address alone, the city without accents.
TEST_F(ZelmatraEmpresa7, RuralPropertyAddressAlone)
{
    propriedadeDe128();
    const QString f = figura7({11106});
    LeNaFigura(f, 1, {{13, 2, "Estrada MS-156 km 12"}, {13, 71, "79890-000"}, {15, 2, "Itapora"}, {15, 58, "MS"}});
    EXPECT_FALSE(f.contains(QStringLiteral("Fazenda")));
}

// The main form hands a selection whose highest company is 7 over: notes of companies 5 and 7,
// each taking its own company's next serial, then the silent abort.
TEST_F(ZelmatraEmpresa7, MixedSelectionEachTakesItsCompanySerial)
{
    std::optional<platform::MatrixDocument> doc;
    EXPECT_THROW(doc = imprime({11105, 11106}, &ImpressaoNotaAvulsaZelmatra), platform::Abort);
    EXPECT_EQ(numero(11105), 501);
    EXPECT_EQ(numero(11106), 701);
    EXPECT_EQ(sequencia(5), 501);
    EXPECT_EQ(sequencia(7), 701);
    EXPECT_EQ(sequencia(1), 7000);
    EXPECT_EQ(situacao(11105), "I");
    EXPECT_EQ(situacao(11106), "I");
}

// Nineteen lines fit a sheet; twenty go on over: "A TRANSPORTAR" on 37, the header again on the
// next sheet (the registration and the time read again: the clock moves a minute a read),
// "DE TRANSPORTE" at column 28 of 18, the 20th on 19.
TEST_F(ZelmatraEmpresa7, PagingByNineteenLines)
{
    const auto soma = [](int n) { return 10.0 * n * (n + 1) / 2; };
    const layouts::HoraImpressaFixa andando{QDateTime(QDate(2026, 3, 17), QTime(10, 30, 15)), 60};
    const QString inscricao = banco().scalar("SELECT tulva.formata_rg_inscricao('283456789', 'J', 'MS')").toString();
    for (int itens : {19, 20}) {
        SCOPED_TRACE(itens);
        banco().execute("SAVEPOINT caso");
        itensDe128(itens);
        const QString f = figura7({11106});
        ASSERT_EQ(paginas, itens == 19 ? 1 : 2);
        EXPECT_EQ(NaFigura(f, 1, 36, 14, 7), QStringLiteral("ITEM 19"));
        if (itens == 19) {
            EXPECT_EQ(NaFiguraAteOFim(f, 1, 37, 1), QString());
            EXPECT_EQ(NaFiguraAteOFim(f, 1, 43, 75), Reais(300));
        } else {
            LeNaFigura(f, 1, {{37, 28, ATransportar(soma(19))}, {43, 2, "**********"}, {50, 85, "**********"}});
            const QTime primeira = QTime::fromString(NaFigura(f, 1, 15, 86, 8), u"hh:mm:ss");
            const QTime segunda = QTime::fromString(NaFigura(f, 2, 15, 86, 8), u"hh:mm:ss");
            ASSERT_TRUE(primeira.isValid() && segunda.isValid());
            EXPECT_GT(segunda, primeira);
            LeNaFigura(f, 2, {{11, 2, "Casa de Carnes Pantanal"}, {15, 63, inscricao},
                              {18, 28, DeTransporte(soma(19))}, {19, 14, "ITEM 20"}, {43, 75, Reais(300)}});
        }
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The ICMS boxes from the note's type-11 row (none: 0,00); the additional observations: 41
// characters in the page's font, 42 in comp12.
TEST_F(ZelmatraEmpresa7, IcmsBoxesAndAdditionalObservations)
{
    {
        banco().execute("INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,"
                        " codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado) VALUES (11106, 11, 1, 5101, 300, 2, 6)");
        const QString f = figura7({11106});
        LeNaFigura(f, 1, {{43, 6, Reais(300)}, {43, 21, Reais(6)}});
    }
    for (int tamanho : {41, 42}) {
        SCOPED_TRACE(tamanho);
        const QString texto = QStringLiteral("ABCDEFGHIJ").repeated(5).left(tamanho);
        banco().execute("UPDATE tulva_mat.nota_saida SET observacoes_adicionais = :o, situacao = 'I' WHERE sequencial_nota_saida = 11106",
                        {{"o", texto}});
        const auto doc = imprime({11106}, &ImpressaoNotaAvulsaZelmatraEmpresa7);
        ASSERT_TRUE(doc.has_value());
        EXPECT_EQ(NaFiguraAteOFim(doc->picture(), 1, 52, 2), texto);
        EXPECT_EQ(NaFiguraAteOFim(doc->picture(), 1, 53, 2), QString());
        bool comp12 = false;
        for (const platform::MatrixText& t : doc->pages[0].texts)
            if (t.line == 52 && t.column == 2) comp12 = t.fonts == platform::FonteSet{platform::TipoFonte::comp12};
        EXPECT_EQ(comp12, tamanho == 42);
    }
}

} // namespace
