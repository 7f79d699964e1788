// Kind "F" of the outside emitter's text through the generation run on real PostgreSQL: the file of
// the seed's notes against its golden (golden/emissor/), every record read back by the layout's
// positions against the rows, the access keys' check digits, the notes left out; tables of cases
// for the titles' discount, amounts in the Brazilian form and the transport party.
#include "fiscal_docs/emitter_text/GeracaoTextoNFe.h"
#include "fiscal_docs/emitter_text/TiposNota.h"

#include "frame/Sessao.h"
#include "platform/Ansi.h"
#include "platform/Settings.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs::emitter_text;

namespace {

// A note's records: tag and fields.
using Registro = QStringList;
QList<QList<Registro>> NotasDoTexto(const QString& texto)
{
    QList<QList<Registro>> notas;
    for (const QString& linha : texto.split(u'\r', Qt::SkipEmptyParts)) {
        QStringList campos = linha.chopped(1).split(u'|');
        if (campos.first() == u"NOTA FISCAL") continue;
        if (campos.first() == u"A") notas << QList<Registro>{};
        notas.last() << campos;
    }
    return notas;
}

QList<Registro> DoTag(const QList<Registro>& nota, const QString& tag)
{
    QList<Registro> r;
    for (const Registro& reg : nota)
        if (reg.first() == tag) r << reg;
    return r;
}
Registro Um(const QList<Registro>& nota, const QString& tag)
{
    const auto r = DoTag(nota, tag);
    EXPECT_EQ(r.size(), 1) << tag.toStdString();
    return r.value(0);
}

// The NF-e key's check digit, mod 11 over weights 2 to 9 from the right.
QChar DigitoChave(const QString& chave43)
{
    int soma = 0, peso = 2;
    for (qsizetype i = chave43.size() - 1; i >= 0; --i) {
        soma += chave43[i].digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return QChar(u'0' + (resto < 2 ? 0 : 11 - resto));
}

// The text against its golden, one record a line; TULVA_UPDATE_GOLDEN=1 rewrites it (then read
// back by the tests below before it is committed).
void ComparaGolden(const QString& texto, const char* nome)
{
    QString legivel = texto;
    legivel.replace(u'\r', u'\n');
    QFile golden(QStringLiteral(TULVA_EMISSOR_GOLDEN_DIR "/") + QString::fromLatin1(nome));
    if (qEnvironmentVariableIsSet("TULVA_UPDATE_GOLDEN")) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
        golden.write(legivel.toUtf8());
        return;
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << nome;
    EXPECT_EQ(QString::fromUtf8(golden.readAll()).toStdString(), legivel.toStdString()) << nome;
}

// The text with its notes in the order of their numbers (field 7 of B), for a run that sets no
// order of its own: the header line first, then each note's lines as written.
QString NotasPorNumero(const QString& texto)
{
    const qsizetype inicio = texto.indexOf(QStringLiteral("\rA|"));
    if (inicio < 0) return texto;
    QList<QPair<QString, QString>> notas; // the number, the note's lines
    for (const QString& linha : texto.mid(inicio + 1).split(u'\r', Qt::SkipEmptyParts)) {
        if (linha.startsWith(u"A|")) notas.append({QString(), QString()});
        if (linha.startsWith(u"B|")) notas.last().first = linha.split(u'|').value(7).rightJustified(9, u'0');
        notas.last().second += linha + u'\r';
    }
    std::stable_sort(notas.begin(), notas.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QString ordenado = texto.left(inicio + 1);
    for (const auto& nota : notas) ordenado += nota.second;
    return ordenado;
}

class TextoFaturamento : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        banco->execute(QStringLiteral("DELETE FROM tulva_mat.arquivo_texto_nfe"));
        banco->begin();
        test::Semeia(*banco, {"empresa", "emissor_faturamento"});
        banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET pasta_destino_nfe = :pasta, tipo_emissor = 2 "
                                      "WHERE codigo_empresa = 1"),
                       {{"pasta", pasta.path()}});
    }
    void TearDown() override
    {
        if (banco->inTransaction()) banco->rollback();
    }
    QString texto(const ResultadoGeracao& r) const
    {
        QFile f(QDir(pasta.path()).filePath(r.arquivo));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << r.arquivo.toStdString();
        return platform::fromAnsi(f.readAll());
    }
    ResultadoGeracao roda(const QList<qint64>& notas, const QString& tipo = QStringLiteral("F"))
    {
        return GeraTextoNFe(*banco, TiposNotaPadrao(), notas, tipo, -1);
    }
    QVariant valor(const QString& sql) { return banco->exec(sql).value(0, 0); }

    QTemporaryDir pasta;
    std::unique_ptr<platform::Connection> banco;
};

} // namespace

TEST_F(TextoFaturamento, GoldenFileReadBackAgainstTheRows)
{
    const ResultadoGeracao r = roda({601, 602, 603, 604, 605, 606});
    ASSERT_EQ(r.geradas, 3) << r.recusas.join(u'\n').toStdString();
    const QString t = texto(r);
    EXPECT_TRUE(t.startsWith(QStringLiteral("NOTA FISCAL|3|\rA|4.00|NFe")));

    ComparaGolden(t, "faturamento.txt");

    const auto notas = NotasDoTexto(t);
    ASSERT_EQ(notas.size(), 3);

    // Every note: its key and check digit, cNF, serie digits, the number, the issuer.
    const QList<qint64> chaves = {601, 602, 603};
    for (int n = 0; n < 3; ++n) {
        const auto& nota = notas[n];
        const QString id = Um(nota, "A").value(2);
        ASSERT_EQ(id.size(), 47) << id.toStdString();
        const QString chave = id.mid(3);
        EXPECT_EQ(chave[43], DigitoChave(chave.left(43))) << chave.toStdString();
        const Registro b = Um(nota, "B");
        EXPECT_EQ(b.value(1), chave.left(2));                                       // cUF
        EXPECT_EQ(b.value(2), QStringLiteral("%1").arg(chaves[n], 9, 10, QChar(u'0'))); // cNF
        EXPECT_EQ(b.value(14), chave.right(1));                                      // cDV
        EXPECT_EQ(b.value(7), QString::number(1501 + n));                            // nNF
        EXPECT_EQ(chave.mid(25, 9), QStringLiteral("%1").arg(1501 + n, 9, 10, QChar(u'0')));
        EXPECT_EQ(b.value(10), u"1");                                                // tpNF
        EXPECT_EQ(b.value(16), u"1");                                                // finNFe
        EXPECT_EQ(b.value(17), u"3");                                                // procEmi
        // Items: one H a row of the note, numbered from 1.
        const int linhas = valor(QStringLiteral("SELECT count(*) FROM tulva_ven.item_saida_produto WHERE "
                                                "sequencial_nota_saida = %1").arg(chaves[n])).toInt();
        const auto hs = DoTag(nota, "H");
        ASSERT_EQ(hs.size(), linhas);
        for (int i = 0; i < hs.size(); ++i) EXPECT_EQ(hs[i].value(1), QString::number(i + 1));
        // vNF is the note's total.
        EXPECT_EQ(Um(nota, "W02").value(14),
                  valor(QStringLiteral("SELECT to_char(valor_total_nota, 'FM9999999990.00') FROM tulva_mat.nota_saida "
                                       "WHERE sequencial_nota_saida = %1").arg(chaves[n])).toString());
    }
    // The serie "1-U" as its digits, none as 1; company 2's agricultural note its own series.
    EXPECT_EQ(Um(notas[0], "B").value(6), u"1");
    EXPECT_EQ(Um(notas[1], "B").value(6), u"1");
    EXPECT_EQ(Um(notas[2], "B").value(6), u"2");

    // Note 601: issuer, SUFRAMA, delivery place, carrier, weights, titles, pauta, observations.
    const auto& n1 = notas[0];
    EXPECT_EQ(Um(n1, "C"), (Registro{"C", "Frigorifico Teste Ltda", "Frigo Teste", "281234567", " ", "9988", "1011201"}));
    EXPECT_EQ(Um(n1, "C05"), (Registro{"C05", "Rua A", "10", " ", "Centro", "5002704", "Campo Grande", "MS", "79000000",
                                       "1058", "BRASIL", "6733214455"}));
    EXPECT_EQ(Um(n1, "E"), (Registro{"E", "Mercado Norte Ltda", "041234561", "123456789"}));
    EXPECT_EQ(Um(n1, "E02"), (Registro{"E02", "44555666000177"}));
    EXPECT_EQ(Um(n1, "G"), (Registro{"G", "44555666000177", "Rua do Porto", "12", " ", "Distrito Industrial", "1302603",
                                     "Manaus", "AM"}));
    EXPECT_EQ(Um(n1, "X03"), (Registro{"X03", "Transportes Rapidos Ltda", " ", "Rua das Cargas 90", "MS", "Campo Grande"}));
    EXPECT_EQ(Um(n1, "X04"), (Registro{"X04", "55666777000188"}));
    EXPECT_EQ(Um(n1, "X18"), (Registro{"X18", "abc1d23", "MS", " "}));
    // Weights rounded to the company's two decimals, written with three.
    EXPECT_EQ(Um(n1, "X26"), (Registro{"X26", "12", "CAIXA", "FRIGO", " ", "480.460", "500.460"}));
    EXPECT_EQ(Um(n1, "X33"), (Registro{"X33", "L-998"}));
    // Titles: VOrig over all three (the third valued by its index, 167.25 x 2), the discount each
    // title's value times its own rate (400 x 5% + 500 x 2%); listed only those whose
    // representative's commission is not "R"; DVenc the title's VENCIMENTO_ORIGINAL where the kind says so.
    const double vorig = valor(QStringLiteral("SELECT 400 + 500 + 167.25 * 2")).toDouble();
    EXPECT_EQ(Um(n1, "Y02"), (Registro{"Y02", "1501", QString::number(vorig, 'f', 2), "30.00",
                                       QString::number(vorig - 30, 'f', 2)}));
    EXPECT_EQ(DoTag(n1, "Y07"), (QList<Registro>{{"Y07", "1501-1", "2026-04-09", "400.00"},
                                                 {"Y07", "1501-2", "2026-05-10", "500.00"}}));
    const auto itens = DoTag(n1, "I");
    EXPECT_EQ(DoTag(n1, "H").value(0), (Registro{"H", "1", "Pauta Fiscal: Prod.: 1001 Valor Pauta: 45.50."}));
    // Item 1: weighed by its batch (25.125), billed by its weight less 5 %: 25.5 x 38.00.
    EXPECT_EQ(itens.value(0).mid(1, 18),
              (Registro{"1001", " ", "PICANHA BOVINA (10)", "02013000", " ", " ", "5101", "KG", "25.1250", "40.0000",
                        "969.00", " ", "KG", "25.5000", "40.0000", " ", " ", " "}));
    EXPECT_EQ(Um(n1, "N04"), (Registro{"N04", "0", "20", "3", "5.00", "969.00", "12.00", "116.28"}));
    // Item 2 with ST: its own unit, the ST values, no reduction.
    EXPECT_EQ(Um(n1, "N03"), (Registro{"N03", "0", "10", "3", "265.50", "12.00", "31.86", "4", " ", " ", "300.00",
                                       "17.00", "19.14"}));
    const QString z = Um(n1, "Z").value(2);
    EXPECT_TRUE(z.startsWith(QStringLiteral("Romaneio: 71. Nro pedido: 7101. Seq.: 3. Motorista: Joao Motorista. "
                                            "Valor frete: 1.234.567,89.  Base Calculo Frete: 1.234.567,89 Valor ICMS "
                                            "frete: 148.148,15 Aliq.: 12,00. Nro lacre: L-998. Entregar na doca 2. "
                                            "Cadastro SUFRAMA nro: 123456789 Validade: 31/12/2027. Esta NF-e acompanha "
                                            "selo fiscal nro. SF-77. Pedido urgente. ")))
        << z.toStdString();
    // The public-body row: sum of round((969 - 48.45) x 12%) and 265.50 x 12%.
    EXPECT_TRUE(z.contains(QStringLiteral("VALOR DO ICMS DESCONTADO R$ 142,33 Nat. Op.: 5101 Base Calc. Prod.: 1.234,50 "
                                          "Valor ICMS Prod.: 148,14 Aliq.: 12,00 ICMS proprio da vend; ")))
        << z.toStdString();
    EXPECT_TRUE(z.contains(QStringLiteral("Isento conformeDecreto 1"))) << "the ICMS group of the customer's region";
    EXPECT_FALSE(z.contains(QStringLiteral("Outra regiao")));
    EXPECT_EQ(Um(n1, "Z").value(1), u"Observacaodo fisco");

    // Note 602: the foreign customer, the issuer carrying, no title.
    const auto& n2 = notas[1];
    EXPECT_EQ(Um(n2, "E03"), (Registro{"E03", " "}));
    EXPECT_EQ(Um(n2, "E05"), (Registro{"E05", "Calle 1", "SN", " ", "Centro", "9999999", "Exterior", "EX", " ", "5860",
                                       "PARAGUAY", "59521555"}));
    EXPECT_TRUE(DoTag(n2, "G").isEmpty());
    EXPECT_EQ(Um(n2, "X"), (Registro{"X", "0"}));
    EXPECT_EQ(Um(n2, "X03"), (Registro{"X03", "Frigorifico Teste Ltda", "281234567", "Rua A 10", "MS", "Campo Grande"}));
    EXPECT_EQ(Um(n2, "X04"), (Registro{"X04", "12345678000190"}));
    EXPECT_EQ(Um(n2, "Y02"), (Registro{"Y02", "", "", "", ""}));
    EXPECT_TRUE(DoTag(n2, "Y07").isEmpty());
    EXPECT_TRUE(Um(n2, "Z").value(2).startsWith(QStringLiteral("Pais destino: Paraguay. Romaneio: 71.")));
    EXPECT_EQ(itens.size(), 2);
    EXPECT_EQ(Um(n2, "I").value(3), u"BEEF RUMP CAP (20)");

    // Note 603: company 2's rural property as recipient; the customer carrying (a natural person:
    // X05 and no registration); in production, no weights shown.
    const auto& n3 = notas[2];
    EXPECT_EQ(Um(n3, "E"), (Registro{"E", "Fazenda Boa Vista", "289998881", " "}));
    EXPECT_EQ(Um(n3, "E05"), (Registro{"E05", "Estrada do Barreiro km 12", "SN", " ", "Sem bairro", "5003702", "Dourados",
                                       "MS", "79800000", "1058", "BRASIL", "7998765432"}));
    EXPECT_EQ(Um(n3, "C05").value(2), u"SN");
    EXPECT_EQ(Um(n3, "X03"), (Registro{"X03", "Cliente Rural", " ", "Rua Rural 7", "MS", "Dourados"}));
    EXPECT_EQ(Um(n3, "X05"), (Registro{"X05", "11122233344"}));
    EXPECT_EQ(Um(n3, "B").value(15), u"1");
    EXPECT_EQ(Um(n3, "X26").mid(5), (Registro{" ", " "}));

    // Left out: no tax line (604), a category without fiscal validity in production (605), a
    // company postal code not in the table (606).
    QStringList faltantes;
    for (const NotaSolicitada& s : r.faltantes) faltantes << s.chave;
    EXPECT_EQ(faltantes, (QStringList{"604", "605", "606"}));
}

TEST_F(TextoFaturamento, TransportPartyByCarrierAndFreight)
{
    // {carrier, TIPO_FRETE, X record, its number, X03 name}
    struct Caso {
        const char* transportadora;
        const char* frete;
        const char* tag;
        const char* numero;
        const char* nome;
    };
    const Caso casos[] = {
        {"51", "F", "X04", "55666777000188", "Transportes Rapidos Ltda"},
        {"52", "F", "X04", "44555666000177", "Mercado Norte Ltda"},
        {"52", "C", "X04", "12345678000190", "Frigorifico Teste Ltda"},
        {"52", "T", "X05", "", " "},
        {"NULL", "F", "X05", "", " "},
    };
    for (const Caso& c : casos) {
        banco->execute(QStringLiteral("UPDATE tulva_mat.nota_saida SET sequencial_transportadora = %1, tipo_frete = '%2' "
                                      "WHERE sequencial_nota_saida = 601")
                           .arg(QString::fromLatin1(c.transportadora), QString::fromLatin1(c.frete)));
        const ResultadoGeracao r = roda({601});
        const auto notas = NotasDoTexto(texto(r));
        ASSERT_EQ(notas.size(), 1);
        const QString ctx = QStringLiteral("%1/%2").arg(QString::fromLatin1(c.transportadora), QString::fromLatin1(c.frete));
        EXPECT_EQ(Um(notas[0], QString::fromLatin1(c.tag)), (Registro{c.tag, c.numero})) << ctx.toStdString();
        EXPECT_EQ(Um(notas[0], "X03").value(1), QString::fromLatin1(c.nome)) << ctx.toStdString();
        QDir(pasta.path()).remove(r.arquivo);
    }
}

TEST_F(TextoFaturamento, TitleDiscountIsEachTitlesValueTimesItsRate)
{
    // {values, discount rates, VOrig, VDesc, VLiq}
    struct Caso {
        QList<double> valores, descontos;
        const char *vorig, *vdesc, *vliq;
    };
    const QList<Caso> casos = {
        {{100, 100, 100}, {5, 5, 5}, "300.00", "15.00", "285.00"},
        {{1000, 10}, {0, 10}, "1010.00", "1.00", "1009.00"},
        {{250.5, 749.5}, {2, 0}, "1000.00", "5.01", "994.99"},
        {{80}, {0}, "80.00", " ", "80.00"},
    };
    for (const Caso& c : casos) {
        banco->execute(QStringLiteral("DELETE FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_pedido = 81 "
                                      "OR sequencial_nota_saida = 601"));
        for (int i = 0; i < c.valores.size(); ++i) {
            banco->execute(QStringLiteral(R"(
                INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
                                                      codigo_representante, data_emissao, data_vencimento, valor, desconto)
                VALUES (:k, 1, :n, 9101, 91, '2026-03-10', '2026-04-10', :v, :d)
                ON CONFLICT (sequencial_titulo_receber) DO UPDATE SET valor = excluded.valor, desconto = excluded.desconto)"),
                           {{"k", 97000 + i}, {"n", QStringLiteral("T-%1").arg(i)}, {"v", c.valores[i]}, {"d", c.descontos[i]}});
            banco->execute(QStringLiteral("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, "
                                          "sequencial_nota_saida) VALUES (:k, 601)"),
                           {{"k", 97000 + i}});
        }
        const platform::Result r = banco->exec(TitulosNotaSaida(), {{"notas", QStringLiteral("{601}")}});
        ASSERT_EQ(r.rowCount(), c.valores.size());
        EXPECT_EQ(r.value(0, "vorig").toString(), QString::fromLatin1(c.vorig));
        EXPECT_EQ(r.value(0, "vdesc").toString(), QString::fromLatin1(c.vdesc)) << c.vorig;
        EXPECT_EQ(r.value(0, "vliq").toString(), QString::fromLatin1(c.vliq));
    }
}

TEST_F(TextoFaturamento, AmountsInTheBrazilianFormWhateverTheirSize)
{
    const QList<std::pair<const char*, const char*>> casos = {
        {"1234.5", "1.234,50"}, {"1000000", "1.000.000,00"}, {"0.5", "0,50"}, {"-1234.567", "-1.234,57"},
        {"123456789012.34", "123.456.789.012,34"}};
    for (const auto& [valor, texto] : casos)
        EXPECT_EQ(this->valor(QStringLiteral("SELECT tulva.valor_brasileiro(%1)").arg(QString::fromLatin1(valor))).toString(),
                  QString::fromLatin1(texto));
    // The public body's ICMS of a million or more is written whole, never masked.
    banco->execute(QStringLiteral("UPDATE tulva_ven.item_saida_produto SET base_calculo_icms = 10000000, aliquota_reducao = 0 "
                                  "WHERE id_item_saida_produto = 6011"));
    const ResultadoGeracao r = roda({601});
    EXPECT_TRUE(texto(r).contains(QStringLiteral("VALOR DO ICMS DESCONTADO R$ 1.200.031,86 ")));
}

TEST_F(TextoFaturamento, ManualNoteGoldenReadBack)
{
    test::Semeia(*banco, "emissor_avulsa");
    const ResultadoGeracao r = roda({611, 612, 613}, QStringLiteral("A"));
    ASSERT_EQ(r.geradas, 2) << r.recusas.join(u'\n').toStdString();
    // No order is set for manual notes: the golden and the checks take them by their number.
    const QString t = NotasPorNumero(texto(r));
    ComparaGolden(t, "avulsa.txt");
    auto notas = NotasDoTexto(t);
    ASSERT_EQ(notas.size(), 2);
    const auto& n = notas[0];
    const Registro b = Um(n, "B");
    EXPECT_EQ(b.value(4), u"1") << "the note's own payment condition";
    EXPECT_EQ(b.value(16), u"2") << "a complementary note";
    const QString chave = Um(n, "A").value(2).mid(3);
    EXPECT_EQ(chave[43], DigitoChave(chave.left(43)));
    // The complemented note 601 has no key: B14 with its state, month, issuer, model 01, series, number.
    EXPECT_TRUE(DoTag(n, "B13").isEmpty());
    EXPECT_EQ(Um(n, "B14"), (Registro{"B14", "50", "2603", "12345678000190", "01", "1", "1501"}));
    // The cattle producer's property as recipient, the customer's number.
    EXPECT_EQ(Um(n, "E"), (Registro{"E", "Pecuarista Silva", "287776665", "123456789"}));
    EXPECT_EQ(Um(n, "E02"), (Registro{"E02", "44555666000177"}));
    EXPECT_EQ(Um(n, "E05"), (Registro{"E05", "Linha 4", "200", " ", "Assentamento", "5003702", "Dourados", "MS",
                                      "79800000", "1058", "BRASIL", "9232321010"}));
    // The discounts summed; the note's plate; weights shown as 0 when the note has none.
    EXPECT_EQ(Um(n, "W02").value(8), u"15.00");
    EXPECT_EQ(Um(n, "X18"), (Registro{"X18", "xyz987", "MS", " "}));
    EXPECT_EQ(Um(n, "X26").mid(5), (Registro{"0.000", "0.000"}));
    EXPECT_TRUE(DoTag(n, "X33").isEmpty());
    // Items in their order: the one without product coded by the note's CFOP, its discount blank;
    // the product's weight unit and weight, its discount 10.00.
    const auto itens = DoTag(n, "I");
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(itens[0].value(1), u"1001");
    EXPECT_EQ(itens[0].value(3), u"Picanha complemento (2)");
    EXPECT_EQ(itens[0].mid(8, 4), (Registro{"KG", "4.5000", "20.0000", "90.00"}));
    EXPECT_EQ(itens[0].value(18), u"10.00");
    EXPECT_EQ(itens[1].value(1), u"CFOP5101");
    EXPECT_EQ(itens[1].value(3), u"Diferenca depreco (1)");
    EXPECT_EQ(itens[1].value(8), u"UN");
    EXPECT_EQ(itens[1].value(18), u" ");
    EXPECT_EQ(DoTag(n, "Y07"), (QList<Registro>{{"Y07", "1601-1", "2026-04-20", "155.00"}}));
    EXPECT_EQ(Um(n, "Y02"), (Registro{"Y02", "1601", "155.00", " ", "155.00"}));
    // Freight, body and additional texts, tabs removed; then the referenced note's heading.
    EXPECT_EQ(Um(n, "Z").value(2),
              QStringLiteral("Vlr frete: 20,00. Complementode preco. Ref. NF 1501. Nota Complementar referente a: Nota "
                             "fiscal Nro. 1501 emitida em: 10/03/2026"));
    // Note 613 names 602 by its key.
    EXPECT_EQ(Um(notas[1], "B13"), (Registro{"B13", "50260312345678000190550010000015021000006022"}));
    EXPECT_EQ(Um(notas[1], "B").value(16), u"1");
    // 612's customer has no postal code in the table.
    ASSERT_EQ(r.faltantes.size(), 1);
    EXPECT_EQ(r.faltantes[0].chave, u"612");
}

TEST_F(TextoFaturamento, SupplyEntryNoteGoldenReadBack)
{
    test::Semeia(*banco, {"emissor_avulsa", "emissor_entrada"});
    banco->execute(QStringLiteral("DELETE FROM tulva_mat.arquivo_texto_nfe_entrada"));
    const ResultadoGeracao r = roda({701, 702, 703}, QStringLiteral("ES"));
    ASSERT_EQ(r.geradas, 2) << r.recusas.join(u'\n').toStdString();
    const QString t = texto(r);
    ComparaGolden(t, "entrada_suprimento.txt");
    const auto notas = NotasDoTexto(t);
    ASSERT_EQ(notas.size(), 2);
    for (const auto& nota : notas) {
        const QString chave = Um(nota, "A").value(2).mid(3);
        EXPECT_EQ(chave[43], DigitoChave(chave.left(43)));
        EXPECT_EQ(Um(nota, "B").value(10), u"0") << "an entry note";
        EXPECT_TRUE(DoTag(nota, "Y").isEmpty() && DoTag(nota, "X33").isEmpty() && DoTag(nota, "G").isEmpty());
        EXPECT_EQ(Um(nota, "Z").value(1), u" ");
    }
    // 701: the supplier's entity, 60 characters of its name; the model's code; the entry date.
    const auto& n1 = notas[0];
    const Registro b = Um(n1, "B");
    EXPECT_EQ(b.value(5), u"55");
    EXPECT_EQ(b.value(6), u"3");
    EXPECT_EQ(b.value(7), u"5501");
    EXPECT_EQ(b.value(9), u"2026-03-16");
    EXPECT_EQ(b.value(3), u"Compra para industrializacao / Compra de material de uso e c") << "60 characters";
    EXPECT_EQ(Um(n1, "E").value(1), QStringLiteral("Embalagens Paulista Industria e Comercio de Plasticos e Pape"));
    EXPECT_EQ(Um(n1, "E").value(1).size(), 60);
    EXPECT_EQ(Um(n1, "E02"), (Registro{"E02", "33444555000166"}));
    EXPECT_EQ(Um(n1, "E05"), (Registro{"E05", "Rua da Mooca", "1200", " ", "Mooca", "3550308", "Sao Paulo", "SP",
                                       "01000000", "1058", "BRASIL", "1122223333"}));
    // Totals: ICMS, IPI, PIS and COFINS from the entry tax lines.
    EXPECT_EQ(Um(n1, "W02"), (Registro{"W02", "1100.00", "180.00", "0.00", "0.00", "1100.00", "30.00", " ", "5.00", " ",
                                       "50.00", "16.50", "76.00", "0.00", "1180.00"}));
    EXPECT_EQ(Um(n1, "X"), (Registro{"X", "0"}));
    EXPECT_EQ(Um(n1, "X04"), (Registro{"X04", "55666777000188"}));
    EXPECT_EQ(Um(n1, "X18"), (Registro{"X18", "qwe4r56", "SP", " "}));
    EXPECT_EQ(Um(n1, "X26"), (Registro{"X26", "22", "CAIXA", " ", " ", "120.120", "125.500"}));
    EXPECT_EQ(Um(n1, "Z").value(2), u"Pedido de compra 88. Entregaparcial");
    // Items: the details, else the material's name; modBCST 3 and ST values whatever the modality.
    const auto itens = DoTag(n1, "I");
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(itens[0].mid(1, 11), (Registro{"3001", " ", "Caixa 40x30 parda", "02013000", " ", " ", "1101", "UN",
                                             "500.0000", "2.0000", "1000.00"}));
    EXPECT_EQ(itens[1].value(3), u"FITA ADESIVA");
    EXPECT_EQ(Um(n1, "N04"), (Registro{"N04", "0", "20", "3", "10.00", "1000.00", "18.00", "180.00"}));
    EXPECT_EQ(Um(n1, "N10"), (Registro{"N10", "0", "90", "3", " ", "0.00", "0.00", "0.00", "3", " ", "5.00",
                                       "0.00", "0.00", "0.00"}));
    // 702: the customer's entity with the producer's property: its street, district, postal code,
    // registration as a producer; no carrier.
    const auto& n2 = notas[1];
    EXPECT_EQ(Um(n2, "B").value(6), u"1");
    EXPECT_EQ(Um(n2, "E"), (Registro{"E", "Mercado Norte Ltda", "287776665", " "}));
    EXPECT_EQ(Um(n2, "E05"), (Registro{"E05", "Linha 4", "200", " ", "Assentamento", "1302603", "Manaus", "AM",
                                       "79800000", "1058", "BRASIL", "9232321010"}));
    EXPECT_EQ(Um(n2, "X05"), (Registro{"X05", ""}));
    EXPECT_EQ(Um(n2, "X26").mid(5), (Registro{" ", " "}));
    // The log rows are the entry notes'.
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_mat.arquivo_texto_nfe_entrada WHERE sequencial_nota_entrada "
                                   "IN (701, 702)")).toInt(), 2);
    ASSERT_EQ(r.faltantes.size(), 1);
    EXPECT_EQ(r.faltantes[0].chave, u"703");
}

TEST_F(TextoFaturamento, CustomerReturnGoldenReadBack)
{
    test::Semeia(*banco, {"emissor_avulsa", "emissor_entrada", "emissor_devolucao_saida"});
    banco->execute(QStringLiteral("DELETE FROM tulva_mat.arquivo_texto_nfe_entrada"));
    const ResultadoGeracao r = roda({801, 802}, QStringLiteral("DS"));
    ASSERT_EQ(r.geradas, 1) << r.recusas.join(u'\n').toStdString();
    const QString t = texto(r);
    ComparaGolden(t, "devolucao_saida.txt");
    const auto notas = NotasDoTexto(t);
    ASSERT_EQ(notas.size(), 1);
    const auto& n = notas[0];
    const QString chave = Um(n, "A").value(2).mid(3);
    EXPECT_EQ(chave[43], DigitoChave(chave.left(43)));
    EXPECT_EQ(Um(n, "B").value(10), u"0");
    // The returned notes: 601 on paper (the customer's CNPJ, its series "1-U" as 1), 602 by its key.
    EXPECT_EQ(Um(n, "B14"), (Registro{"B14", "50", "2603", "44555666000177", "01", "1", "1501"}));
    EXPECT_EQ(Um(n, "B13"), (Registro{"B13", "50260312345678000190550010000015021000006022"}));
    EXPECT_EQ(Um(n, "E"), (Registro{"E", "Mercado Norte Ltda", "041234561", "123456789"}));
    // The carrier without CNPJ and freight "F": the customer carries.
    EXPECT_EQ(Um(n, "X04"), (Registro{"X04", "44555666000177"}));
    EXPECT_EQ(Um(n, "X03").value(1), u"Mercado Norte Ltda");
    EXPECT_EQ(Um(n, "X18"), (Registro{"X18", " ", " ", " "}));
    EXPECT_EQ(Um(n, "X26").mid(1, 2), (Registro{"3", "CAIXA"})) << "the returned quantities";
    // Items numbered on across the returned notes, weighed; vProd weight x unit value.
    const auto hs = DoTag(n, "H");
    ASSERT_EQ(hs.size(), 2);
    EXPECT_EQ(hs[1].value(1), u"2");
    const auto itens = DoTag(n, "I");
    EXPECT_EQ(itens[0].mid(1, 11), (Registro{"1001", " ", "Picanha", " ", " ", " ", "1201", "KG", "2.5000", "40.0000",
                                             "100.00"}));
    EXPECT_EQ(Um(n, "N10").value(4), u" ") << "ICMS 90 without reduction";
    // infCpl, straight after it the ICMS group's text, then the returned notes' heading.
    EXPECT_EQ(Um(n, "Z").value(2), QStringLiteral("Devolucao poravariaIsento conformeDecreto 1 Entrada devolucao referente "
                                                  "a: Nota fiscal Nro. 1501 emitida em: 10/03/2026 Nota fiscal Nro. 1502 "
                                                  "emitida em: 11/03/2026"));
    ASSERT_EQ(r.faltantes.size(), 1);
    EXPECT_EQ(r.faltantes[0].chave, u"802");
}

TEST_F(TextoFaturamento, ReturnToSupplierNumbersItemsAcrossSources)
{
    test::Semeia(*banco, {"emissor_avulsa", "emissor_entrada", "emissor_devolucao_entrada"});
    const ResultadoGeracao r = roda({621, 622}, QStringLiteral("DE"));
    ASSERT_EQ(r.geradas, 1) << r.recusas.join(u'\n').toStdString();
    const QString t = texto(r);
    ComparaGolden(t, "devolucao_entrada.txt");
    const auto notas = NotasDoTexto(t);
    ASSERT_EQ(notas.size(), 1);
    const auto& n = notas[0];
    const QString chave = Um(n, "A").value(2).mid(3);
    EXPECT_EQ(chave[43], DigitoChave(chave.left(43)));
    EXPECT_EQ(Um(n, "B").value(4), u"0");
    // The entry note given back, on paper: the supplier's state, CNPJ and the note's number.
    EXPECT_EQ(Um(n, "B14"), (Registro{"B14", "35", "2603", "33444555000166", "01", "3", "5501"}));
    EXPECT_EQ(Um(n, "E"), (Registro{"E", "Embalagens Paulista", "110042490114", " "}));
    EXPECT_EQ(Um(n, "E02"), (Registro{"E02", "33444555000166"}));
    EXPECT_EQ(Um(n, "E05"), (Registro{"E05", "Rua da Mooca", "1200", " ", "-", "3550308", "Sao Paulo", "SP", "01000000",
                                      "1058", "BRASIL", "1122223333"}));
    // Items: {nItem, cProd, xProd, CFOP, unit, vProd}, cattle first then material, numbered on.
    const auto hs = DoTag(n, "H");
    const auto is = DoTag(n, "I");
    ASSERT_EQ(is.size(), 3);
    const QList<QStringList> esperados = {{"1", "CFOP5201", "Bovino macho12 meses", "5202", "CB", "50.00"},
                                          {"2", "CFOP5201", "Bovino femea", "5202", "CB", "40.00"},
                                          {"3", "3001", "CAIXA DE PAPELAO 40X30", "5202", "UN", "40.00"}};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ((QStringList{hs[i].value(1), is[i].value(1), is[i].value(3), is[i].value(7), is[i].value(8),
                               is[i].value(11)}),
                  esperados[i]);
    // No carrier: X05 with an empty number; the return's plate, volumes and weights.
    EXPECT_EQ(Um(n, "X05"), (Registro{"X05", ""}));
    EXPECT_EQ(Um(n, "X18"), (Registro{"X18", "MNO1234", "SP", " "}));
    EXPECT_EQ(Um(n, "X26"), (Registro{"X26", "3", "FARDO", " ", " ", "12.500", "13.000"}));
    // Neither body nor additional observation: ". .", then the heading of the notes given back.
    EXPECT_TRUE(Um(n, "Z").value(2).startsWith(QStringLiteral(". ."))) << Um(n, "Z").value(2).toStdString();
    ASSERT_EQ(r.faltantes.size(), 1);
    EXPECT_EQ(r.faltantes[0].chave, u"622");
}

TEST_F(TextoFaturamento, MilkNoteWritesEachRowOncePerTaxLine)
{
    test::Semeia(*banco, {"emissor_avulsa", "emissor_entrada", "emissor_cooperados"});
    banco->execute(QStringLiteral("DELETE FROM tulva_mat.arquivo_texto_nfe_entrada"));
    const ResultadoGeracao r = roda({711}, QStringLiteral("EC"));
    ASSERT_EQ(r.geradas, 1) << r.recusas.join(u'\n').toStdString();
    const QString t = texto(r);
    ComparaGolden(t, "cooperados.txt");
    const auto notas = NotasDoTexto(t);
    ASSERT_EQ(notas.size(), 1);
    const auto& n = notas[0];
    const QString chave = Um(n, "A").value(2).mid(3);
    EXPECT_EQ(chave[43], DigitoChave(chave.left(43)));
    // The property's CNPJ makes the member a legal person; its registration as a producer, its
    // postal code's city, its telephone.
    EXPECT_EQ(Um(n, "E02"), (Registro{"E02", "66777888000199"}));
    EXPECT_EQ(Um(n, "E").value(2), u"285554443");
    EXPECT_EQ(Um(n, "E05"), (Registro{"E05", "Estrada do Leite", "5", " ", "Rural", "5003702", "Dourados", "MS", "79800000",
                                      "1058", "BRASIL", "6734445555"}));
    EXPECT_EQ(Um(n, "X18"), (Registro{"X18", " ", " ", " "}));
    // {cProd, CFOP, qCom, vUnCom, vProd}: milk 1 at 2.10 (150.6 l, 151 x 2.10) and at 2.30, the
    // composition of milk 3 (2.5 l rounds to 3), each under both tax lines; milk 2 and the rows of
    // no quantity are not written.
    const QList<QStringList> esperados = {
        {"1", "1101", "150.6000", "2.1000", "317.10"}, {"1", "1556", "150.6000", "2.1000", "317.10"},
        {"1", "1101", "10.0000", "2.3000", "23.00"},   {"1", "1556", "10.0000", "2.3000", "23.00"},
        {"3", "1101", "2.5000", "0.5000", "1.50"},     {"3", "1556", "2.5000", "0.5000", "1.50"}};
    const auto is = DoTag(n, "I");
    ASSERT_EQ(is.size(), esperados.size());
    for (int i = 0; i < is.size(); ++i)
        EXPECT_EQ((QStringList{is[i].value(1), is[i].value(7), is[i].value(9), is[i].value(10), is[i].value(11)}),
                  esperados[i])
            << i;
    EXPECT_EQ(DoTag(n, "N06").size(), 6);
    EXPECT_EQ(DoTag(n, "Q04").value(0), (Registro{"Q04", "07"}));
    EXPECT_EQ(DoTag(n, "H").last().value(1), u"6");
}

TEST_F(TextoFaturamento, ProducerTextForTheConfiguredCompanies)
{
    // {setting, JSON the query reads}
    const QList<std::pair<const char*, const char*>> casos = {
        {"", "{}"},
        {"12.345.678/0001-90", R"({"12345678000190":""})"},
        {"12345678000190=Produtor Teste Ltda|98765432000110", R"({"12345678000190":"Produtor Teste Ltda","98765432000110":""})"},
        {"|=sem cnpj|", "{}"},
    };
    for (const auto& [texto, json] : casos)
        EXPECT_EQ(ProdutorasConfiguradas(QString::fromUtf8(texto)).toStdString(), json) << texto;

    // Through the run: the deployed setting names company 1 with a producer name; its SIF number.
    banco->execute(QStringLiteral("UPDATE tulva_fis.empresa SET sif = '1234' WHERE codigo_empresa = 1"));
    const ResultadoGeracao r = [&] {
        const test::ConfiguracaoDaVez configuracao({{kChaveProdutoras, QStringLiteral("12345678000190=Produtor Teste Ltda")}});
        return roda({601, 602});
    }();
    const auto notas = NotasDoTexto(texto(r));
    ASSERT_EQ(notas.size(), 2);
    EXPECT_TRUE(Um(notas[0], "Z").value(2).startsWith(
        QStringLiteral("MERCADORIA PRODUZIDA POR Produtor Teste Ltda SIF 1234. Romaneio: 71.")))
        << Um(notas[0], "Z").value(2).toStdString();
    // Without the setting the text is not written.
    QDir(pasta.path()).remove(r.arquivo);
    const ResultadoGeracao sem = roda({601});
    EXPECT_FALSE(texto(sem).contains(QStringLiteral("MERCADORIA PRODUZIDA")));
}

TEST_F(TextoFaturamento, CattlePurchaseNoteGoldenReadBack)
{
    test::Semeia(*banco, {"emissor_avulsa", "emissor_entrada", "emissor_faturamento_entrada"});
    banco->execute(QStringLiteral("DELETE FROM tulva_mat.arquivo_texto_nfe_entrada"));
    const ResultadoGeracao r = roda({721, 722, 723, 724}, QStringLiteral("FE"));
    ASSERT_EQ(r.geradas, 3) << r.recusas.join(u'\n').toStdString();
    const QString t = texto(r);
    ComparaGolden(t, "faturamento_entrada.txt");
    const auto notas = NotasDoTexto(t);
    ASSERT_EQ(notas.size(), 3);
    for (const auto& nota : notas) {
        // Origin "EG": an entry note's key; no municipal registration nor CNAE for this kind.
        const QString chave = Um(nota, "A").value(2).mid(3);
        EXPECT_EQ(chave[43], DigitoChave(chave.left(43)));
        EXPECT_EQ(Um(nota, "B").value(10), u"0");
        EXPECT_EQ(Um(nota, "C").mid(5), (Registro{" ", " "}));
        EXPECT_TRUE(DoTag(nota, "Y").isEmpty() && DoTag(nota, "X33").isEmpty() && DoTag(nota, "G").isEmpty());
        // vProd of the header against the items' sum, the additional cost among them.
        double soma = 0;
        for (const Registro& i : DoTag(nota, "I")) soma += i.value(11).toDouble();
        EXPECT_DOUBLE_EQ(Um(nota, "W02").value(5).toDouble(), soma) << Um(nota, "B").value(2).toStdString();
    }
    const auto& n1 = notas[0];
    // 721: the highest CFOP and its name; the settlement's payment forms of 0 and 30 days: 1.
    EXPECT_EQ(Um(n1, "B").mid(3, 3), (Registro{"1101 Compra para industrializacao", "1", "55"}));
    // The producer without CNPJ: a natural person by its CPF; the property's address and telephone.
    EXPECT_EQ(Um(n1, "E"), (Registro{"E", "Pecuarista Silva", "287776665", " "}));
    EXPECT_EQ(Um(n1, "E03"), (Registro{"E03", "22233344455"}));
    EXPECT_EQ(Um(n1, "E05"), (Registro{"E05", "Linha 4", "200", " ", "Assentamento", "5003702", "Dourados", "MS",
                                       "79800000", "1058", "BRASIL", "6730001111"}));
    // Items numbered on across the sources: two species, the description item, the additional
    // cost of the ICMS at origin at the producer notes' highest rate (18 %: 9.00 of 50.00).
    // {nItem, cProd, xProd, NCM, CFOP, unit, qCom, vProd}
    const QList<QStringList> itens = {
        {"1", "1", "Boi gordo", "02013000", "1101", "CB", "10.0000", "3000.00"},
        {"2", "2", "Vaca gorda", "02013000", "1101", "CB", "5.0000", "1250.00"},
        {"3", "7213", "Frete do gado ate o abate", " ", "1101", "UN", "1.0000", "200.00"},
        {"4", "CFOP1101", "DESPESAS ACESSORIAS-ADICIONAL DE CUSTO", " ", "1101", "UN", "1.0000", "50.00"}};
    const auto hs = DoTag(n1, "H");
    const auto is = DoTag(n1, "I");
    ASSERT_EQ(is.size(), itens.size());
    for (int i = 0; i < is.size(); ++i)
        EXPECT_EQ((QStringList{hs[i].value(1), is[i].value(1), is[i].value(3), is[i].value(4), is[i].value(7),
                               is[i].value(8), is[i].value(9), is[i].value(11)}),
                  itens[i])
            << i;
    EXPECT_EQ(DoTag(n1, "N02").last(), (Registro{"N02", "0", "00", "3", "50.00", "18.00", "9.00"}));
    EXPECT_EQ(DoTag(n1, "N04").value(0).value(4), u"10.00") << "the species item's reduction";
    // Totals from the entry tax lines; IPI the note's own.
    EXPECT_EQ(Um(n1, "W02"), (Registro{"W02", "4125.00", "495.00", "0.00", "0.00", "4500.00", "0.00", " ", "15.00", " ",
                                       "0.00", "28.93", "133.50", "0.00", "4485.00"}));
    // Both receipts by carrier 51; the first weighing with a plate; the weighings' weights.
    EXPECT_EQ(Um(n1, "X04"), (Registro{"X04", "55666777000188"}));
    EXPECT_EQ(Um(n1, "X18"), (Registro{"X18", "HJK1234", "MS", " "}));
    EXPECT_EQ(Um(n1, "X26"), (Registro{"X26", "15", "BOVINOS", " ", " ", "9000.000", "9300.500"}));
    // infCpl in its order, then the ICMS group's text of the return nature, the producer notes'
    // total of the note's species (not note 190 of another species) and the payments by date.
    EXPECT_EQ(Um(n1, "Z"), (Registro{"Z", "Gado de corte",
        "Desconto: 15,00. FUNRURAL 1.50% : 66.75. ICMS rec. na origem: 50,00. Adiantamento: 1.000,00. IRRF: 45,00. "
        "INSS: 30,00. NFP n. 101 e 102 de 12/03/2026; Compra de gado lote 7. ICMS diferidoconforme RICMS;  "
        "Total NFP.: 8.000,50; Desdobramento da(s) NPR(s).: Vlr.: 3.000,50 Venc.: 20/03/2026; Vlr.: 5.000,00 Venc.: "
        "10/04/2026;"}));
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT sum(valor_total) FROM tulva_pec.nota_fiscal_produtor "
                                          "WHERE id_ordem_compra_gado = 3001 AND codigo_especie IN (1, 2)")).toDouble(),
                     8000.50);
    // 722: the foreign supplier's address as stored, "EXTERIOR" and its country; no settlement:
    // its own carrier and plate, installments of 0 days: indicator 0; the weighed description item.
    const auto& n2 = notas[1];
    EXPECT_EQ(Um(n2, "B").value(4), u"0");
    EXPECT_EQ(Um(n2, "E02"), (Registro{"E02", "00000800123456"}));
    EXPECT_EQ(Um(n2, "E05"), (Registro{"E05", "Ruta 9 km 40", "SN", " ", "Chaco Central", "9999999", "EXTERIOR", "EX",
                                       "9300", "5860", "Paraguay", " "}));
    EXPECT_EQ(Um(n2, "X18"), (Registro{"X18", "abc9876", "MS", " "}));
    EXPECT_EQ(Um(n2, "I").value(9), u"500.0000") << "the weight for a quantity of 0";
    EXPECT_EQ(Um(n2, "X26").mid(5), (Registro{"500.000", "520.000"}));
    // 723: receipts by two carriers: every carrier and plate field empty, "X05| "; no payment
    // form: 2; three producer notes: "a".
    const auto& n3 = notas[2];
    EXPECT_EQ(Um(n3, "B").value(4), u"2");
    EXPECT_EQ(Um(n3, "X03"), (Registro{"X03", " ", " ", " ", " ", " "}));
    EXPECT_EQ(Um(n3, "X05"), (Registro{"X05", " "}));
    EXPECT_EQ(Um(n3, "X18"), (Registro{"X18", " ", " ", " "}));
    EXPECT_EQ(Um(n3, "Z").value(2), QStringLiteral("NFP n. 103 a 105 de 15/03/2026; ICMS diferidoconforme RICMS;  "
                                                   "Total NFP.: 300,00;"));
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_mat.arquivo_texto_nfe_entrada WHERE sequencial_nota_entrada "
                                   "IN (721, 722, 723)")).toInt(), 3);
    // 724 has no supplier.
    ASSERT_EQ(r.faltantes.size(), 1);
    EXPECT_EQ(r.faltantes[0].chave, u"724");
}

// The producer notes' text and the payment indicator by their rows: {setup, NFP text, indPag}.
TEST_F(TextoFaturamento, CattlePurchaseProducerNotesAndPaymentIndicator)
{
    test::Semeia(*banco, {"emissor_avulsa", "emissor_entrada", "emissor_faturamento_entrada"});
    struct Caso {
        const char* sql;
        const char* nfp;
        const char* indpag;
    };
    const QList<Caso> casos = {
        // One row of a batch not integral: a partial entry.
        {"DELETE FROM tulva_pec.nota_fiscal_produtor WHERE numero = 102", "NFP n. 101 de 10/03/2026 ENTRADA PARCIAL; ", "1"},
        // The same batch integral: no longer partial.
        {"UPDATE tulva_pec.lote_abate SET integral = 1 WHERE id_lote_abate = 11", "NFP n. 101 de 10/03/2026; ", "1"},
        // Payment forms whose days sum 0.
        {"UPDATE tulva_mat.forma_pagamento SET dias = 0", "NFP n. 101 de 10/03/2026; ", "0"},
        // No payment form.
        {"DELETE FROM tulva_pec.acerto_forma_pagamento WHERE id_acerto = 31", "NFP n. 101 de 10/03/2026; ", "2"},
        // No producer note: no text.
        {"DELETE FROM tulva_pec.nota_fiscal_produtor WHERE id_ordem_compra_gado = 3001", "", "2"},
    };
    for (const Caso& c : casos) {
        banco->execute(QString::fromUtf8(c.sql));
        const ResultadoGeracao r = roda({721}, QStringLiteral("FE"));
        ASSERT_EQ(r.geradas, 1) << c.sql;
        const auto notas = NotasDoTexto(texto(r));
        QDir(pasta.path()).remove(r.arquivo);
        const QString z = Um(notas.value(0), "Z").value(2);
        const qsizetype de = z.indexOf(QStringLiteral("NFP n. "));
        const QString nfp = de < 0 ? QString() : z.mid(de, z.indexOf(u';', de) - de + 2);
        EXPECT_EQ(nfp.toStdString(), c.nfp) << c.sql;
        EXPECT_EQ(Um(notas.value(0), "B").value(4), QString::fromUtf8(c.indpag)) << c.sql;
    }
}

TEST_F(TextoFaturamento, ManualNoteRefersToTheCattleSettlementsItReturns)
{
    test::Semeia(*banco, {"emissor_avulsa", "emissor_entrada", "emissor_faturamento_entrada"});
    const ResultadoGeracao r = roda({614}, QStringLiteral("A"));
    ASSERT_EQ(r.geradas, 1) << r.recusas.join(u'\n').toStdString();
    const auto notas = NotasDoTexto(texto(r));
    ASSERT_EQ(notas.size(), 1);
    const auto& n = notas[0];
    // 721 of settlement 31 (no entry note of its return) on paper; 722 of settlement 33 by its
    // key; 723, settlement 33's own note, not referred to.
    EXPECT_EQ(Um(n, "B14"), (Registro{"B14", "50", "2603", "12345678000190", "01", "2", "5521"}));
    EXPECT_EQ(Um(n, "B13"), (Registro{"B13", test::ChaveAcesso(QStringLiteral("50"), QStringLiteral("2603"),
                                                               QStringLiteral("80012345000100"), QStringLiteral("55"),
                                                               QStringLiteral("1"), QStringLiteral("5522"),
                                                               QStringLiteral("1"), QStringLiteral("722"))}));
    // The note's blank infCpl, then the heading of the returns and each note.
    EXPECT_EQ(Um(n, "Z").value(2), QStringLiteral(" Saida devolucao referente a: Nota fiscal Nro. 5521 emitida em: "
                                                  "18/03/2026 Nota fiscal Nro. 5522 emitida em: 19/03/2026"));
}
