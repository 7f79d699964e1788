// The import save's rules as tables, without a database: the checks before the unit, the mapping
// walk, the distribution and titles comparisons, the document amounts, the merge of the item rows
// and the remembered mappings' keys.
#include "entry_notes/xml_import/DistribuicaoCusto.h"
#include "entry_notes/xml_import/GravacaoImportacao.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::entry_notes::xml_import;
using namespace Qt::StringLiterals;

namespace {

const QString kNr = u" - Operação não realizada! "_s;

ChecagemAntesGravacao Valida()
{
    ChecagemAntesGravacao c;
    c.hoje = QDate(2026, 12, 29);
    c.dataEntrada = u"29/12/2026"_s;
    c.dataEmissao = u"29/12/2026"_s;
    c.categoria = 9181;
    return c;
}

TEST(ChecagensAntesGravacao, EachStepRefusesWithItsTextAndFocusInOrder)
{
    const struct {
        const char* caso;
        std::function<void(ChecagemAntesGravacao&)> ajusta;
        QString texto, foco; // empty text: passes
    } casos[] = {
        {"today passes", [](auto&) {}, {}, {}},
        {"no entry date", [](auto& c) { c.dataEntrada.clear(); }, kNr + u"Data Entrada deve ser informada."_s, u"edt_Data"_s},
        {"entry tomorrow", [](auto& c) { c.dataEntrada = u"30/12/2026"_s; },
         kNr + u"Data Entrada não pode ser superior a data atual."_s, u"edt_Data"_s},
        {"no emission", [](auto& c) { c.dataEmissao.clear(); },
         kNr + u"Data Emissão não pode ser superior a data atual ou Data Emissão não informada."_s, u"edt_DataEmi"_s},
        {"emission tomorrow", [](auto& c) { c.dataEmissao = u"30/12/2026"_s; },
         kNr + u"Data Emissão não pode ser superior a data atual ou Data Emissão não informada."_s, u"edt_DataEmi"_s},
        {"category 0", [](auto& c) { c.categoria = 0; }, kNr + u"Categoria de Entrada deve ser informada."_s,
         u"edt_CategoriaEntrada"_s},
        {"order required, none", [](auto& c) { c.ordemCompraVisivel = true;
             c.categoriaExigeOrdemCompra = [] { return true; };
         },
         kNr + u"Ordem de Compra deve ser preenchida, pois na Categoria Informada é Obrigatório."_s, {}},
        {"order required but the box hidden", [](auto& c) { c.categoriaExigeOrdemCompra = [] { return true; }; }, {}, {}},
        {"order required, one listed", [](auto& c) {
             c.ordemCompraVisivel = true;
             c.categoriaExigeOrdemCompra = [] { return true; };
             c.ordensCompra = 1;
         }, {}, {}},
        {"contract not a number", [](auto& c) {
             c.contratoDespesa = 1;
             c.contrato = u"12a"_s;
             c.contratoDoFornecedor = [](int n) { return n == 77; };
         }, kNr + u"Contrato de Despesa deve ser preenchido, pois na Categoria Informada é Obrigatório."_s, {}},
        {"contract of no supplier's pending contracts", [](auto& c) {
             c.contratoDespesa = 1;
             c.contrato = u"78"_s;
             c.contratoDoFornecedor = [](int n) { return n == 77; };
             c.vencimentoParcela = u"29/12/2026"_s;
         }, kNr + u"Contrato de Despesa deve ser preenchido, pois na Categoria Informada é Obrigatório."_s, {}},
        {"instalment due before the entry", [](auto& c) {
             c.contratoDespesa = 1;
             c.contrato = u"77"_s;
             c.contratoDoFornecedor = [](int n) { return n == 77; };
             c.vencimentoParcela = u"28/12/2026"_s;
         }, kNr + u"A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do contrato!"_s, {}},
        {"instalment due on the entry day", [](auto& c) {
             c.contratoDespesa = 1;
             c.contrato = u"77"_s;
             c.contratoDoFornecedor = [](int n) { return n == 77; };
             c.vencimentoParcela = u"29/12/2026"_s;
         }, {}, {}},
        {"animal order required", [](auto& c) { c.ordemCompraAnimais = 1; },
         kNr + u"Uma Ordem de Compra de Animais deve ser informada, pois na Categoria Informada é Obrigatório."_s, {}},
        {"report required", [](auto& c) { c.solicitaBoletim = 1; },
         kNr + u"Um Boletim de Ocorrência deve ser informado, pois na Categoria Informada é Obrigatório."_s, {}},
        {"report required, one listed", [](auto& c) {
             c.solicitaBoletim = 1;
             c.boletins = 1;
         }, {}, {}},
    };
    for (const auto& c : casos) {
        ChecagemAntesGravacao ch = Valida();
        c.ajusta(ch);
        const auto r = recusaAntesDaGravacao(ch, {});
        EXPECT_EQ(r ? r->texto : QString(), c.texto) << c.caso;
        EXPECT_EQ(r ? r->foco : QString(), c.foco) << c.caso;
    }
}

TEST(ChecagensAntesGravacao, MappingWalkExemptsGroupedRowsButNotFromTheRemittanceNote)
{
    using L = LinhaConferencia;
    const L completa{false, u"10"_s, u"1102"_s, u"000"_s, u"049"_s, u"01"_s, u"5"_s};
    const struct {
        const char* caso;
        std::vector<L> linhas;
        bool remessa;
        QString texto;
    } casos[] = {
        {"complete", {completa}, true, {}},
        {"no product", {{false, {}, u"1102"_s, u"000"_s, u"049"_s, u"01"_s, {}}}, false,
         u" - Existe campo Para do produto que deve ser informado."_s},
        {"no CFOP", {{false, u"10"_s, {}, u"000"_s, u"049"_s, u"01"_s, {}}}, false, u" - Existe campo Para do CFOP que deve ser informado."_s},
        {"no ICMS", {{false, u"10"_s, u"1102"_s, {}, u"049"_s, u"01"_s, {}}}, false, u" - Existe campo Para do ICMS que deve ser informado."_s},
        {"no IPI", {{false, u"10"_s, u"1102"_s, u"000"_s, {}, u"01"_s, {}}}, false, u" - Existe campo Para do IPI que deve ser informado."_s},
        {"no PIS/COFINS", {{false, u"10"_s, u"1102"_s, u"000"_s, u"049"_s, {}, {}}}, false,
         u" - Existe campo Para do Pis/Cofins que deve ser informado."_s},
        {"grouped without product passes", {completa, {true, {}, {}, {}, {}, {}, u"5"_s}}, true, {}},
        {"grouped without remittance note", {completa, {true, {}, {}, {}, {}, {}, {}}}, true,
         u" - Existe campo Nota Remessa que deve ser informado."_s},
        {"remittance not posted", {{false, u"10"_s, u"1102"_s, u"000"_s, u"049"_s, u"01"_s, {}}}, false, {}},
    };
    for (const auto& c : casos) {
        const auto r = campoParaFaltando(c.linhas, c.remessa, {}, [](int) {});
        EXPECT_EQ(r.value_or(QString()), c.texto) << c.caso;
    }
    // The CFOP check runs for each complete, not grouped row, and its refusal stops the walk.
    std::vector<int> conferidas;
    campoParaFaltando({completa, {true, {}, {}, {}, {}, {}, u"5"_s}, completa}, false, {}, [&](int i) { conferidas.push_back(i); });
    EXPECT_EQ(conferidas, (std::vector<int>{0, 2}));
    EXPECT_THROW(campoParaFaltando({completa}, false, {}, [](int) { throw platform::Error(u"direção"_s); }), platform::Error);
}

TEST(ChecagensAntesGravacao, TitlesAgainstTheTotalAtCents)
{
    const struct {
        QStringList titulos;
        QString total;
        bool confere;
    } casos[] = {
        {{u"100.004"_s, u"200.00"_s}, u"300.00"_s, true},
        {{u"100.01"_s, u"200.00"_s}, u"300.00"_s, false},
        {{u"0.125"_s}, u"0.12"_s, true},  // halves to even
        {{u"0.135"_s}, u"0.14"_s, true},
        {{u"150"_s, u"150"_s}, u"300"_s, true},
    };
    for (const auto& c : casos) EXPECT_EQ(titulosConferemComTotal(c.titulos, c.total), c.confere) << c.titulos.join(u'+').toStdString();
    EXPECT_THROW(titulosConferemComTotal({u"abc"_s}, u"1"_s), platform::Error);
}

TEST(ChecagensAntesGravacao, DocumentAmountsEmptyIsZeroPointIsDecimal)
{
    EXPECT_EQ(valorDocumento({}), 0);
    EXPECT_EQ(valorDocumento(u"12.5"_s), 12.5);
    EXPECT_EQ(valorDocumento(u"1234.56"_s), 1234.56);
    EXPECT_THROW(valorDocumento(u"12x"_s), platform::Error);
    EXPECT_THROW(valorDocumentoObrigatorio({}), platform::Error);
}

QVariantMap Linha(double material, double qtde, double valor, bool agrupa = false, QVariantMap extra = {})
{
    QVariantMap m{{u"ProdutoPara"_s, material},      {u"ProdutoQtde"_s, qtde},          {u"QuantidadeConvertida"_s, qtde},
                  {u"ProdutoValor"_s, valor},        {u"AgruparMaterial"_s, agrupa ? u"True"_s : u"False"_s},
                  {u"SequencialNotaSaida"_s, QVariant()}, {u"CodigoAlmoxarifado"_s, 1.0}, {u"UnidadeMedida"_s, u"KG"_s}};
    for (auto it = extra.cbegin(); it != extra.cend(); ++it) m[it.key()] = it.value();
    return m;
}

TEST(MesclaItens, OneEntryItemPerMaterialAndRemittanceNote)
{
    const OpcoesMescla nfe;
    const struct {
        const char* caso;
        std::vector<QVariantMap> linhas;
        std::vector<std::pair<double, double>> qtdeValor; // per merged row
    } casos[] = {
        {"10 and 5 units", {Linha(1, 10, 100), Linha(1, 5, 50)}, {{15, 150}}},
        {"the second grouping", {Linha(1, 10, 100), Linha(1, 5, 50, true)}, {{5, 150}}},
        {"3 and 4 grouping, 10 plain", {Linha(1, 10, 10), Linha(1, 3, 3, true), Linha(1, 4, 4, true)}, {{4, 17}}},
        {"two remittance notes", {Linha(1, 2, 20, false, {{u"SequencialNotaSaida"_s, 7}}), Linha(1, 3, 30, false, {{u"SequencialNotaSaida"_s, 8}})},
         {{2, 20}, {3, 30}}},
        {"two materials", {Linha(1, 1, 10), Linha(2, 2, 20)}, {{1, 10}, {2, 20}}},
    };
    for (const auto& c : casos) {
        const auto m = mesclaItens(c.linhas, nfe);
        ASSERT_EQ(m.size(), c.qtdeValor.size()) << c.caso;
        for (size_t i = 0; i < m.size(); ++i) {
            EXPECT_EQ(m[i].value(u"ProdutoQtde"_s).toDouble(), c.qtdeValor[i].first) << c.caso;
            EXPECT_EQ(m[i].value(u"ProdutoValor"_s).toDouble(), c.qtdeValor[i].second) << c.caso;
        }
    }
    const auto unitario = mesclaItens({Linha(1, 10, 100), Linha(1, 5, 50)}, nfe);
    EXPECT_EQ(unitario[0].value(u"ProdutoUnitario"_s).toDouble(), 10);
}

TEST(MesclaItens, TaxesFreightAndQuantityCheck)
{
    OpcoesMescla nfe;
    // A PIS value computed from rate and base; the freight summed; the withheld rates the last row's.
    const auto m = mesclaItens({Linha(1, 1, 100, false, {{u"AliquotaPis"_s, 1.65}, {u"BaseCalculoPIS"_s, 60.0}, {u"ValorFrete"_s, 7.0},
                                                         {u"ALIQUOTA_ICMS_ST_RETIDO"_s, 12.0}, {u"ValorIcmsST"_s, 3.0}}),
                                Linha(1, 1, 100, false, {{u"AliquotaPis"_s, 1.65}, {u"BaseCalculoPIS"_s, 40.0}, {u"ValorFrete"_s, 5.0},
                                                         {u"ALIQUOTA_ICMS_ST_RETIDO"_s, 18.0}})},
                               nfe);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NEAR(m[0].value(u"ValorPIS"_s).toDouble(), 1.65, 1e-9);
    EXPECT_EQ(m[0].value(u"ValorFrete"_s).toDouble(), 12);
    EXPECT_EQ(m[0].value(u"ALIQUOTA_ICMS_ST_RETIDO"_s).toDouble(), 18);
    EXPECT_EQ(m[0].value(u"FORMATO_ICMS_ST_RETIDO"_s).toInt(), 1);
    // Without quantity: refused outside return and complement categories, unless grouping.
    EXPECT_THROW(
        {
            try {
                mesclaItens({Linha(1, 0, 10)}, nfe);
            } catch (const platform::Error& e) {
                EXPECT_EQ(e.message(), textoItemSemQuantidade());
                throw;
            }
        },
        platform::Error);
    EXPECT_NO_THROW(mesclaItens({Linha(1, 0, 10, true)}, nfe));
    nfe.verificaQuantidade = false;
    EXPECT_NO_THROW(mesclaItens({Linha(1, 0, 10)}, nfe));
    // A CT-e keeps the first row's rates, an NF-e the last row's.
    const std::vector<QVariantMap> taxas{Linha(1, 1, 1, false, {{u"AliquotaIcms"_s, 12.0}}), Linha(1, 1, 1, false, {{u"AliquotaIcms"_s, 7.0}})};
    EXPECT_EQ(mesclaItens(taxas, {})[0].value(u"AliquotaIcms"_s).toDouble(), 7);
    OpcoesMescla cte;
    cte.cte = true;
    EXPECT_EQ(mesclaItens(taxas, cte)[0].value(u"AliquotaIcms"_s).toDouble(), 12);
}

TEST(Mapeamentos, KeysDefaultsAndPadding)
{
    using T = Mapeamento::Tabela;
    const auto texto = [](const std::vector<Mapeamento>& m) {
        QStringList l;
        for (const Mapeamento& x : m) l << u"%1 %2>%3"_s.arg(int(x.tabela)).arg(x.de, x.para);
        return l;
    };
    EXPECT_EQ(texto(mapeamentosDaLinha(false, u"5101"_s, u"1102"_s, u"00"_s, u"000"_s, u"50"_s, u"03"_s, u"01"_s, u"50"_s)),
              (QStringList{u"0 5101>1102"_s, u"1 00>000"_s, u"2 050>003"_s, u"3 01>50"_s}));
    EXPECT_EQ(texto(mapeamentosDaLinha(false, u"5101"_s, u"1102"_s, {}, u"040"_s, {}, u"3"_s, {}, u"50"_s)),
              (QStringList{u"0 5101>1102"_s, u"1 000>040"_s, u"2 049>003"_s}));
    EXPECT_EQ(texto(mapeamentosDaLinha(false, u"5101"_s, u"1102"_s, u"0"_s, u"0"_s, u"1"_s, u"3"_s, u"1"_s, u"1"_s)),
              (QStringList{u"0 5101>1102"_s, u"1 0>0"_s, u"2 001>003"_s, u"3 1>1"_s}));
    EXPECT_EQ(texto(mapeamentosDaLinha(false, u"5101"_s, u"1102"_s, {}, {}, u"1234"_s, u"99"_s, {}, {})),
              (QStringList{u"0 5101>1102"_s, u"1 000>"_s, u"2 1234>099"_s}));
    EXPECT_TRUE(mapeamentosDaLinha(true, u"5101"_s, u"1102"_s, {}, {}, {}, {}, {}, {}).empty());
    EXPECT_EQ(static_cast<int>(T::PisCofins), 3);
    for (const char* s : {"True", "true", "Yes", "y"}) EXPECT_TRUE(marcaAgrupar(QString::fromLatin1(s))) << s;
    for (const char* s : {"", "False", "0", "N"}) EXPECT_FALSE(marcaAgrupar(QString::fromLatin1(s))) << s;
    EXPECT_EQ(soDigitos(u"AB-12.3x"_s), u"123"_s);
}

} // namespace

// The older forms' variants of the same rules: the dates' texts without prefix or final point, the
// walk column by column, the distribution and titles in whole units, and the merge without the
// grouping mark, the remittance note's key, the computed taxes, or with an empty quantity refused.
namespace {

TEST(GeracoesAnteriores, TheDateTextsOfTheOlderForms)
{
    ChecagemAntesGravacao c = Valida();
    c.dataEntrada.clear();
    EXPECT_EQ(recusaAntesDaGravacao(c, {})->texto, kNr + u"Data Entrada deve ser informada."_s);
    c.pontoDataEntrada = false;
    EXPECT_EQ(recusaAntesDaGravacao(c, {})->texto, kNr + u"Data Entrada deve ser informada"_s);
    c.prefixo = false;
    EXPECT_EQ(recusaAntesDaGravacao(c, {})->texto, u"Operação não realizada! Data Entrada deve ser informada"_s);
    c = Valida();
    c.prefixo = false;
    c.categoria = 0;
    EXPECT_EQ(recusaAntesDaGravacao(c, u"NF"_s)->texto, u"Operação não realizada! Categoria de Entrada deve ser informada."_s);
}

TEST(GeracoesAnteriores, TheWalkColumnByColumnExemptsNoRow)
{
    using L = LinhaConferencia;
    const L completa{false, u"10"_s, u"1102"_s, u"000"_s, u"049"_s, u"01"_s, {}};
    const struct {
        const char* caso;
        std::vector<L> linhas;
        QString texto;
    } casos[] = {
        {"complete", {completa, completa}, {}},
        // By row the first row's ICMS would be told; by column the second row's CFOP comes first.
        {"a column before a row", {{false, u"10"_s, u"1102"_s, {}, u"049"_s, u"01"_s, {}}, {false, u"11"_s, {}, u"000"_s, u"049"_s, u"01"_s, {}}},
         u"Existe campo Para do CFOP que deve ser informado."_s},
        {"a grouped row too", {completa, {true, {}, u"1102"_s, u"000"_s, u"049"_s, u"01"_s, {}}},
         u"Existe campo Para do produto que deve ser informado."_s},
        {"PIS/COFINS last", {{false, u"10"_s, u"1102"_s, u"000"_s, u"049"_s, {}, {}}}, u"Existe campo Para do Pis/Cofins que deve ser informado."_s},
    };
    for (const auto& c : casos) EXPECT_EQ(campoParaFaltandoPorColuna(c.linhas).value_or(QString()), c.texto) << c.caso;
}

TEST(GeracoesAnteriores, DistributionAndTitlesInWholeUnits)
{
    // At a direct-application item, the net values of it and the following items of its material
    // (no ICMS ST) against that material's rows, in whole units, halves to even.
    const QList<ItemConferido> itens{{u"7"_s, 10.0, 0, false}, {u"8"_s, 100.4, 50, true}, {u"8"_s, 20.0, 0, false}, {u"9"_s, 5.0, 0, false}};
    EXPECT_EQ(conferenciaDistribuicaoInteiros(itens, {{u"8"_s, 120.0}}), QString()) << "120.4 and 120";
    EXPECT_EQ(conferenciaDistribuicaoInteiros(itens, {{u"8"_s, 60.0}, {u"08"_s, 60.6}}), u"8"_s) << "120 and 121";
    EXPECT_EQ(conferenciaDistribuicaoInteiros({{u"8"_s, 2.5, 0, true}}, {{u"8"_s, 2.0}}), QString()) << "2.5 rounds to 2";
    EXPECT_EQ(conferenciaDistribuicaoInteiros(itens, {}), u"8"_s);
    EXPECT_EQ(conferenciaDistribuicaoInteiros({{u"7"_s, 10.0, 0, false}}, {}), QString()) << "no direct application, nothing compared";
    // Titles in whole units.
    EXPECT_TRUE(titulosConferemComTotal({u"839.10"_s}, u"838.92"_s, 0));
    EXPECT_FALSE(titulosConferemComTotal({u"838.40"_s}, u"838.92"_s, 0));
    EXPECT_TRUE(titulosConferemComTotal({u"0.5"_s}, u"0"_s, 0)) << "halves to even";
}

TEST(GeracoesAnteriores, TheMergeOfTheOlderForms)
{
    OpcoesMescla antiga;
    antiga.agrupamento = false;
    antiga.grupoPorRemessa = false;
    antiga.impostosCalculados = false;
    // No grouping mark: 10 and 5 units are 15 even with the second marked; the remittance notes
    // do not split the material.
    auto m = mesclaItens({Linha(1, 10, 100), Linha(1, 5, 50, true)}, antiga);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].value(u"ProdutoQtde"_s).toDouble(), 15);
    m = mesclaItens({Linha(1, 2, 20, false, {{u"SequencialNotaSaida"_s, 7}}), Linha(1, 3, 30, false, {{u"SequencialNotaSaida"_s, 8}})}, antiga);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].value(u"ProdutoQtde"_s).toDouble(), 5);
    // No PIS value computed, no withheld-ST fields nor format.
    m = mesclaItens({Linha(1, 1, 100, false, {{u"AliquotaPis"_s, 1.65}, {u"BaseCalculoPIS"_s, 100.0}, {u"ValorIcmsST"_s, 3.0},
                                              {u"ALIQUOTA_ICMS_ST_RETIDO"_s, 12.0}})},
                    antiga);
    EXPECT_EQ(m[0].value(u"ValorPIS"_s).toDouble(), 0);
    EXPECT_FALSE(m[0].contains(u"FORMATO_ICMS_ST_RETIDO"_s));
    EXPECT_FALSE(m[0].contains(u"ALIQUOTA_ICMS_ST_RETIDO"_s));
    // The oldest form: an empty quantity refused even under a complement category, a zero one not.
    antiga.verificaQuantidade = false;
    antiga.quantidadeVaziaSempre = true;
    EXPECT_THROW(mesclaItens({Linha(1, 1, 10, false, {{u"QuantidadeConvertida"_s, QVariant()}})}, antiga), ItemSemQuantidade);
    EXPECT_NO_THROW(mesclaItens({Linha(1, 0, 10)}, antiga));
}

} // namespace
