// The Silvadro routine's one-page manual-note forms (Silvadro, Pexinda, Fulvaro), headless on
// real PostgreSQL over the seed notas_avulsas_leiaute: the golden picture of note 123 on each
// form read back at the positions of the form's tables against values worked out from the seed;
// the body limit, descriptions, titles, freight, customers, carrier, ICMS lines and
// classifications as a table of cases on every form; the hand-over of company 3 to Pomtera's
// form; an empty selection.
#include "NotasAvulsasServicos.h"

#include "layouts/manual_notes/ImpressaoNotaAvulsaSilvadro.h"

using namespace tulva;
using layouts::manual_notes::Chamada;
using layouts::manual_notes::RotinaLeiaute;
using test::LeNaFigura;
using test::NaFigura;
using test::Posicao;
using test::TextoEm;
using NotasAvulsasServicos = test::NotasAvulsasServicos;

namespace {

// Where a form of the routine places its blocks, as its tables give them.
struct Forma {
    const char* nome;
    RotinaLeiaute rotina;
    int linhaNumero, colunaNumero;
    const char* fonteNumero;  // as the picture writes the font set
    bool xx;                  // "XX" at (6, 108)
    int natureza, cliente, saida, endereco, cidade; // the header's lines
    int titulos;              // numbers; due dates +2, values +3
    int primeiroItem;
    int totais1, totais2, transportador1, transportador2, volumes;
    int colunaFrete, colunaPlaca, colunaEspecie;
    int adicionais;
    int tributacao;           // the ICMS lines' heading (0: none)
    int classificacoes;       // the first classifications' line (0: none)
};

const Forma kFormas[] = {
    {"silvadro", &layouts::manual_notes::ImpressaoNotaAvulsaSilvadro, 4, 106, "comp12", true,
     14, 18, 20, 21, 23, 26, 35, 61, 64, 68, 71, 73, 99, 104, 28, 79, 78, 85},
    {"pexinda", &layouts::manual_notes::ImpressaoNotaAvulsaPexinda, 1, 127, "expandido", false,
     11, 15, 18, 18, 20, 23, 32, 58, 61, 65, 67, 70, 102, 107, 28, 76, 75, 82},
    {"fulvaro", &layouts::manual_notes::ImpressaoNotaAvulsaFulvaro, 7, 106, "comp12", false,
     13, 17, 19, 20, 22, 27, 34, 60, 63, 67, 70, 72, 99, 104, 45, 79, 0, 0},
};

class SilvadroAvulsa : public NotasAvulsasServicos {
protected:
    // Note 128's items replaced by n items described as given (an SQL text over g).
    void itensDe128(int n, const QString& descricao = QStringLiteral("'ITEM ' || g"))
    {
        banco().execute("DELETE FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 11106");
        banco().execute(QStringLiteral("INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                                       " codigo_produto, descricao, codigo_unidade_medida, quantidade, valor_unitario, valor_total,"
                                       " aliquota_icms_nfe, situacao_icms)"
                                       " SELECT 1119000 + g, 11106, '1112', %2, 'KG', 1, 10, 10, 12, '000'"
                                       " FROM generate_series(1, %1) g").arg(n).arg(descricao));
    }
};

// Note 123 (seed): 15 items, the first of 100 characters on three lines, the body observation
// and the ICMS group's text: 19 body lines; two titles of 6.025,00; CIF freight by carrier 111;
// one ICMS line; two classifications. Every form's picture, read back at its places; the note
// marked with its own number.
TEST_F(SilvadroAvulsa, EachFormPrintsNote123AtItsPlaces)
{
    const QString descricao = QStringLiteral("PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS INTEIRAS PARA FATIAMENTO NO PONTO DE VENDA ATE 30");
    for (const Forma& f : kFormas) {
        SCOPED_TRACE(f.nome);
        banco().execute("SAVEPOINT forma");
        const auto doc = imprime({11101}, f.rotina);
        ASSERT_TRUE(doc.has_value());
        const QString nome = QStringLiteral("%1_avulsa_123.txt").arg(QString::fromUtf8(f.nome));
        test::expectGolden(nome, doc->picture());
        const QString figura = QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/") + nome));
        ASSERT_EQ(doc->pages.size(), 1u);
        EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 1: 100 lines x 165 columns, S20cpp, 8 lines per inch")));
        EXPECT_TRUE(figura.contains(QStringLiteral("%1,%2 [%3] \"000123\"\n").arg(f.linhaNumero, 3).arg(f.colunaNumero)
                                        .arg(QString::fromUtf8(f.fonteNumero))))
            << "the number's font";
        EXPECT_EQ(TextoEm(doc->pages.at(0), 6, 108), f.xx ? QStringLiteral("XX") : QString());
        const int i = f.primeiroItem;
        std::vector<Posicao> posicoes = {
            {f.linhaNumero, f.colunaNumero, "000123"},
            {f.natureza, 12, "Venda de producao do estabelecimento"}, {f.natureza, 58, "5.101"},
            {f.cliente, 12, "1111 - Casa de Carnes Pantanal"}, {f.cliente, 110, "12.345.678/0001-95"},
            {f.cliente, 149, "16/03/2026"}, {f.saida, 149, "17/03/2026"},
            {f.endereco, 12, "Rua Marcelino Pires 1200"}, {f.endereco, 86, "Centro"}, {f.endereco, 120, "79805-111"},
            {f.cidade, 12, "Dourados"}, {f.cidade, 66, "(67) 3421-5500"}, {f.cidade, 97, "MS"}, {f.cidade, 104, "283456789"},
            // Titles 123-1 and 123-2 (123-3 has no species), each right-aligned in 20.
            {f.titulos, 59, "               123-1"}, {f.titulos + 2, 59, "          15/04/2026"},
            {f.titulos + 3, 59, "            6.025,00"},
            {f.titulos, 85, "               123-2"}, {f.titulos + 2, 85, "          15/05/2026"},
            {f.titulos + 3, 85, "            6.025,00"},
            // Item k: k x 10 kg at 10,00 = 100,00 x k, 12% ICMS.
            {i, 11, "   1111"}, {i, 20, descricao.left(45)}, {i, 79, "    001"}, {i, 91, "000"}, {i, 99, "KG"},
            {i, 109, " 10,00"}, {i, 124, "   10,0000"}, {i, 145, "    100,00"}, {i, 157, "12,0"},
            {i + 1, 20, descricao.mid(45, 45)}, {i + 2, 20, descricao.mid(90)},
            {i + 3, 11, "   1112"}, {i + 3, 20, "CORTE BOVINO 2"}, {i + 3, 79, "    002"}, {i + 3, 145, "    200,00"},
            {i + 16, 20, "CORTE BOVINO 15"}, {i + 16, 145, "  1.500,00"},
            {i + 17, 20, "Entregar na doca 3 Horario de recebimento 7h as 11h"},
            {i + 18, 20, "Produto inspecionado pelo servico oficial."},
            // BASE and ICMS of the note's ICMS line; the items' total; CIF: no freight; the total.
            {f.totais1, 23, "12.000,00"}, {f.totais1, 52, "1.440,00"}, {f.totais1, 83, "0,00"}, {f.totais1, 111, "0,00"},
            {f.totais1, 141, "12.000,00"},
            {f.totais2, 23, "0,00"}, {f.totais2, 52, "0,00"}, {f.totais2, 83, "0,00"}, {f.totais2, 111, "0,00"},
            {f.totais2, 141, "12.050,00"},
            {f.transportador1, 12, "Transportes Pantanal Ltda"}, {f.transportador1, f.colunaFrete, "1"},
            {f.transportador1, f.colunaPlaca, "MSA1111"}, {f.transportador1, 133, "55666777000188"},
            {f.transportador2, 12, "Rua das Cargas 90"}, {f.transportador2, 87, "Campo Grande do Sul Mato Grosso"},
            {f.transportador2, 127, "MS"}, {f.transportador2, 133, "280000111"},
            {f.volumes, 15, "15"}, {f.volumes, f.colunaEspecie, "CAIXA"}, {f.volumes, 120, "1250,500"},
            {f.volumes, 141, "1200,000"},
            {f.adicionais, 12, "Pedido de compra 4471 do cliente, entrega programada 1"},
        };
        if (f.tributacao) {
            posicoes.push_back({f.tributacao, 97, "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"});
            posicoes.push_back({f.tributacao + 1, 98, "   5101"});
            // The nature's last digit stands on the base's first column, its blank.
            posicoes.push_back({f.tributacao + 1, 105, "  12.000,00"});
            // The observation's first 20 characters, its last two under the tax's blanks.
            posicoes.push_back({f.tributacao + 1, 117, "Venda de producao   "});
            posicoes.push_back({f.tributacao + 1, 135, "    1.440,00"});
            posicoes.push_back({f.tributacao + 1, 152, "12,00"});
        }
        if (f.classificacoes) {
            posicoes.push_back({f.classificacoes, 91, "111-0201.30.00"});
            posicoes.push_back({f.classificacoes, 107, "112-0201.20.20"});
        } else {
            EXPECT_FALSE(figura.contains(QStringLiteral("Nat. Op.")));
            EXPECT_FALSE(figura.contains(QStringLiteral("0201.30.00")));
        }
        LeNaFigura(figura, 1, posicoes);
        EXPECT_EQ(TextoEm(doc->pages.at(0), i + 19, 20), QString()) << "19 body lines";
        EXPECT_EQ(impressoras.dialogs, 1) << "Setup";
        EXPECT_EQ(situacao(11101), "I");
        EXPECT_EQ(banco().scalar("SELECT numero_titulo FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 111012").toString(),
                  QStringLiteral("123-2"));
        // The sheet as the preview draws it (docs/layouts/silvadro-avulsa.png).
        const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
        if (!retratos.isEmpty() && f.rotina == &layouts::manual_notes::ImpressaoNotaAvulsaSilvadro)
            platform::pageImage(*doc, 0, 110).save(QDir(retratos).filePath("silvadro-avulsa.png"));
        impressoras.dialogs = 0;
        banco().execute("ROLLBACK TO SAVEPOINT forma");
    }
}

// The forms' cases on note 128 (one item of company 1 to 1111, FOB without freight, no carrier,
// one ICMS line, no additional observations), each on every form: the positions given as lines
// from the form's own (a Forma member) plus an offset.
TEST_F(SilvadroAvulsa, Cases)
{
    using Linha = int Forma::*;
    struct Lugar {
        Linha base; // nullptr: the line as given
        int mais, coluna;
        QString texto; // "": nothing there
        const char* so = nullptr; // on that form only
    };
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        bool recusada;
        std::vector<Lugar> lugares;
    };
    const QString abc = QStringLiteral("ABCDEFGHIJ");
    const auto tributacao = [&](int linhas) {
        banco().execute(QStringLiteral("INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto,"
                                       " codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)"
                                       " SELECT 11106, 1, 1, 5101, g, 12, 1 FROM generate_series(1, %1) g").arg(linhas));
    };
    const Caso casos[] = {
        {"20 body lines print", [&] { itensDe128(20); }, false,
         {{&Forma::primeiroItem, 19, 20, "ITEM 20"}, {&Forma::primeiroItem, 20, 20, ""}, {&Forma::totais1, 0, 141, "300,00"}}},
        {"21 body lines refuse the note", [&] { itensDe128(21); }, true, {}},
        {"20 items and the body observation make 21", [&] {
             itensDe128(20);
             banco().execute("UPDATE tulva_mat.nota_saida SET observacoes_corpo = 'Obs' WHERE sequencial_nota_saida = 11106");
         }, true, {}},
        {"a description of 46 characters on two lines", [&] { itensDe128(1, QStringLiteral("repeat('X', 45) || 'Y'")); }, false,
         {{&Forma::primeiroItem, 0, 20, QStringLiteral("X").repeated(45)}, {&Forma::primeiroItem, 1, 20, "Y"},
          {&Forma::primeiroItem, 2, 20, ""}}},
        {"a description of 200 characters on four lines, its last 20 lost", [&] { itensDe128(1, QStringLiteral("repeat('ABCDEFGHIJ', 20)")); },
         false,
         {{&Forma::primeiroItem, 0, 20, abc.repeated(5).left(45)}, {&Forma::primeiroItem, 1, 20, abc.repeated(10).mid(45, 45)},
          {&Forma::primeiroItem, 3, 20, abc.repeated(20).mid(135, 45)}, {&Forma::primeiroItem, 4, 20, ""}}},
        {"five titles: the four earliest print", [&] {
             banco().execute("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo,"
                             " data_vencimento, valor, sequencial_especie_titulo)"
                             " SELECT 111070 + g, 1, '128-' || g, DATE '2026-09-01' - 20 * g, g, 111 FROM generate_series(1, 4) g");
             banco().execute("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)"
                             " SELECT 111070 + g, 11106 FROM generate_series(1, 4) g");
         }, false,
         // Due 20/04 (128), then 12/08 (128-1) ... 13/06 (128-4): 128, 128-4, 128-3, 128-2 print.
         {{&Forma::titulos, 0, 59, "                 128"}, {&Forma::titulos, 0, 85, "               128-4"},
          {&Forma::titulos, 2, 85, "          13/06/2026"}, {&Forma::titulos, 3, 85, "                4,00"},
          {&Forma::titulos, 0, 139, "               128-2"}, {&Forma::titulos, 3, 139, "                2,00"}}},
        {"FOB freight prints the freight and code 2", [&] {
             banco().execute("UPDATE tulva_mat.nota_saida SET frete = 25 WHERE sequencial_nota_saida = 11106");
         }, false,
         {{&Forma::totais2, 0, 23, "25,00"}}},
        {"CIF freight prints 0,00 and code 1", [&] {
             banco().execute("UPDATE tulva_mat.nota_saida SET frete = 25, tipo_frete = 'C' WHERE sequencial_nota_saida = 11106");
         }, false,
         {{&Forma::totais2, 0, 23, "0,00"}}},
        {"a foreign customer", [&] {
             banco().execute("UPDATE tulva_fin.cliente SET tipo_pessoa = 'E' WHERE codigo_cliente = 1111");
         }, false,
         {{&Forma::cliente, 0, 110, "00.000.000/0000-00"}, {&Forma::cidade, 0, 104, "ISENTO"}}},
        {"a person: the CPF form", [&] {
             banco().execute("UPDATE tulva_mat.nota_saida SET codigo_cliente = 1112 WHERE sequencial_nota_saida = 11106");
         }, false,
         {{&Forma::cliente, 0, 110, "111.222.333-44"}, {&Forma::cliente, 0, 12, "1112 - Joao da Silva"}}},
        {"no ICMS: Fulvaro's base 0", [&] {
             banco().execute("UPDATE tulva_fis.tributacao_saida SET imposto_debitado = 0 WHERE sequencial_nota_saida = 11106");
         }, false,
         {{&Forma::totais1, 0, 23, "300,00", "silvadro"}, {&Forma::totais1, 0, 23, "300,00", "pexinda"},
          {&Forma::totais1, 0, 23, "0,00", "fulvaro"}, {&Forma::totais1, 0, 52, "0,00"}}},
        {"eight ICMS lines: six print, above the classifications", [&] { tributacao(7); }, false,
         {{&Forma::tributacao, 1, 98, "   5101", "silvadro"}, {&Forma::tributacao, 6, 98, "   5101", "silvadro"},
          {&Forma::tributacao, 7, 98, "", "silvadro"}, {&Forma::classificacoes, 0, 91, "111-0201.30.00", "silvadro"},
          {&Forma::tributacao, 6, 98, "   5101", "pexinda"}, {&Forma::tributacao, 7, 98, "", "pexinda"},
          {&Forma::classificacoes, 0, 91, "111-0201.30.00", "pexinda"}}},
        {"an item without classification takes a slot as \"-\"", [&] {
             banco().execute("INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                             " codigo_produto, descricao, codigo_unidade_medida, quantidade, valor_unitario, valor_total)"
                             " VALUES (1119001, 11106, NULL, 'AVULSO', 'UN', 1, 5, 5)");
         }, false,
         {{&Forma::classificacoes, 0, 91, "111-0201.30.00", "silvadro"}, {&Forma::classificacoes, 0, 107, "-", "silvadro"},
          {&Forma::classificacoes, 0, 107, "-", "pexinda"}, {&Forma::primeiroItem, 1, 20, "AVULSO"}}},
    };
    for (const Forma& f : kFormas) {
        // Without a carrier: "O PROPRIO", Fulvaro one blank; no additional observations.
        const std::vector<Lugar> sempre = {
            {&Forma::transportador1, 0, 12, QString::fromUtf8(f.tributacao ? "O PROPRIO" : " ")},
            {&Forma::transportador2, 0, 12, ""},
            {&Forma::adicionais, 0, 12, ""},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(QStringLiteral("%1: %2").arg(QString::fromUtf8(f.nome), QString::fromUtf8(c.nome)).toStdString());
            banco().execute("SAVEPOINT caso");
            c.prepara();
            const int mensagens = ui.texts().size();
            if (c.recusada) {
                EXPECT_THROW(imprime({11106}, f.rotina), platform::Abort);
                ASSERT_EQ(ui.texts().size(), mensagens + 1);
                EXPECT_EQ(ui.texts().last(), QStringLiteral("A nota possui mais itens que o permitido!"));
                EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
                EXPECT_EQ(situacao(11106), "G");
            } else {
                const auto doc = imprime({11106}, f.rotina);
                ASSERT_TRUE(doc.has_value());
                ASSERT_EQ(doc->pages.size(), 1u);
                std::vector<Lugar> lugares = c.lugares;
                lugares.insert(lugares.end(), sempre.begin(), sempre.end());
                for (const Lugar& l : lugares) {
                    if (l.so && QString::fromUtf8(l.so) != QString::fromUtf8(f.nome)) continue;
                    if (!(f.*l.base)) continue; // a block this form has not
                    const int linha = f.*l.base + l.mais;
                    EXPECT_EQ(TextoEm(doc->pages.at(0), linha, l.coluna), l.texto) << linha << "," << l.coluna;
                }
                if (QString::fromUtf8(c.nome).startsWith(u"FOB")) {
                    EXPECT_EQ(TextoEm(doc->pages.at(0), f.transportador1, f.colunaFrete), QStringLiteral("2"));
                }
                if (QString::fromUtf8(c.nome).startsWith(u"CIF")) {
                    EXPECT_EQ(TextoEm(doc->pages.at(0), f.transportador1, f.colunaFrete), QStringLiteral("1"));
                }
                EXPECT_EQ(situacao(11106), "I");
            }
            banco().execute("ROLLBACK TO SAVEPOINT caso");
        }
    }
}

// A refused note keeps nothing of the run: note 123 printed before it is not marked either.
TEST_F(SilvadroAvulsa, ARefusedNoteKeepsNothingOfTheRun)
{
    itensDe128(21);
    EXPECT_THROW(imprime({11101, 11106}, &layouts::manual_notes::ImpressaoNotaAvulsaSilvadro), platform::Abort);
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("A nota possui mais itens que o permitido!")));
    EXPECT_TRUE(saidas().isEmpty()) << saidas().join(u' ').toStdString() << ": nothing printed";
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
    EXPECT_EQ(situacao(11101), "G");
    EXPECT_EQ(situacao(11106), "G");
}

// The hand-over: a selection whose highest company is 3 is printed by Pomtera's form, every
// note of it, and the form then ends silently without a job of its own; a selection of
// companies 3 and 5 prints on the form itself.
TEST_F(SilvadroAvulsa, Company3HandsOverToPomtera)
{
    for (const Forma& f : kFormas) {
        SCOPED_TRACE(f.nome);
        banco().execute("SAVEPOINT caso");
        banco().execute("INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa)"
                        " VALUES (3, 'Frigorifico Tres Ltda', '33.333.333/0001-33', 'J') ON CONFLICT (codigo_empresa) DO NOTHING");
        banco().execute("UPDATE tulva_mat.nota_saida SET codigo_empresa = 3 WHERE sequencial_nota_saida = 11106");
        frame::LimpaClausulaIn(banco(), 0);
        frame::GravaClausulaInNumeros(banco(), 0, {11101, 11106});
        platform::MatrixPrinter impressora;
        impressora.outputFile = pasta.filePath(QStringLiteral("trabalho.prn"));
        EXPECT_THROW(f.rotina(Chamada{nullptr, impressora}), platform::Abort);
        ASSERT_TRUE(impressora.lastDocument().has_value());
        const platform::MatrixDocument& doc = *impressora.lastDocument();
        // Note 123's 15 products on two sheets, note 128 on a third; Pomtera's number and "XX" on each.
        ASSERT_EQ(doc.pages.size(), 3u);
        QStringList numeros;
        for (const auto& pagina : doc.pages) {
            EXPECT_EQ(TextoEm(pagina, 7, 102), QStringLiteral("XX"));
            numeros << TextoEm(pagina, 5, 100);
        }
        EXPECT_EQ(numeros, QStringList({QStringLiteral("000123"), QStringLiteral("000123"), QStringLiteral("000128")}));
        EXPECT_EQ(impressoras.previewCanPrint.size(), 1u) << "one job, Pomtera's, in its preview";
        EXPECT_EQ(situacao(11101), "I");
        EXPECT_EQ(situacao(11106), "I");
        banco().execute("ROLLBACK TO SAVEPOINT caso");
        impressoras.previewCanPrint.clear();

        banco().execute("SAVEPOINT caso");
        banco().execute("UPDATE tulva_mat.nota_saida SET codigo_empresa = 3 WHERE sequencial_nota_saida = 11101");
        banco().execute("UPDATE tulva_mat.nota_saida SET codigo_empresa = 5 WHERE sequencial_nota_saida = 11106");
        const auto doc2 = imprime({11101, 11106}, f.rotina);
        ASSERT_TRUE(doc2.has_value());
        ASSERT_EQ(doc2->pages.size(), 2u);
        EXPECT_TRUE(impressoras.previewCanPrint.empty());
        EXPECT_EQ(doc2->setup.lines, 100);
        for (const auto& pagina : doc2->pages) EXPECT_EQ(TextoEm(pagina, 6, 108), f.xx ? QStringLiteral("XX") : QString());
        EXPECT_EQ(situacao(11101), "I");
        EXPECT_EQ(situacao(11106), "I");
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// An empty selection: Setup asked, the job opened and closed with nothing printed.
TEST_F(SilvadroAvulsa, AnEmptySelectionPrintsNothing)
{
    for (const Forma& f : kFormas) {
        SCOPED_TRACE(f.nome);
        impressoras.dialogs = 0;
        const auto doc = imprime({}, f.rotina);
        EXPECT_EQ(impressoras.dialogs, 1) << "Setup";
        EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
        ASSERT_TRUE(doc.has_value());
        for (const auto& pagina : doc->pages) EXPECT_TRUE(pagina.texts.empty());
    }
}

} // namespace
