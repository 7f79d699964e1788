// The import's item rules as tables, without a database: the field pipeline of the item dataset
// and the values the mapping computes for a row.
#include "entry_notes/xml_import/DeParaItens.h"
#include "entry_notes/xml_import/DistribuicaoCusto.h"
#include "entry_notes/xml_import/OrdensCompra.h"
#include "entry_notes/xml_import/RegrasCampo.h"
#include "entry_notes/xml_import/RegrasCfopSituacao.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/MemDataset.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <map>

using namespace tulva;
using namespace tulva::entry_notes::xml_import;
using namespace Qt::StringLiterals;

namespace {

// Which step refuses (or, for the change handler, fails) and what the assigner then sees.
TEST(PipelineCampos, EveryAssignmentRunsEditorThenFieldValidationThenStoreThenChangeHandler)
{
    // Each case names the step that throws, the steps expected to have run, the value the field
    // must end with, and whether the assignment itself throws to its caller.
    const struct {
        const char* caso;
        const char* falha; // the step that throws, "" for none
        QStringList passos;
        const char* valorFinal;
        bool levanta;
    } casos[] = {
        {"accepted", "", {u"editor"_s, u"campo"_s, u"alterado"_s}, "NOVO", false},
        {"editor refuses", "editor", {u"editor"_s}, "VELHO", true},
        {"field refuses", "campo", {u"editor"_s, u"campo"_s}, "VELHO", true},
        {"change handler fails after the store", "alterado", {u"editor"_s, u"campo"_s, u"alterado"_s}, "NOVO", true},
    };
    for (const auto& c : casos) {
        platform::MemDataset d;
        d.addField(u"ProdutoPara"_s, platform::FieldType::String, 20);
        d.addField(u"DescricaoProdutoPara"_s, platform::FieldType::String, 60);
        d.open();
        d.append();
        // Set before the rules are bound, so this assignment adds nothing to the list of steps and
        // "VELHO" is the value to fall back on.
        d[u"ProdutoPara"_s].setValue(u"VELHO"_s);
        QStringList passos;
        QString vistoNoAlterado;
        // Builds one rule that records its name and then throws if it is the step chosen by the
        // case. Recording comes first, so the step that refuses still appears in the list. The
        // name is captured by value, since it is a parameter of the outer lambda and the rule runs
        // later.
        auto passo = [&](const char* nome) {
            return [&, nome](platform::Field& f) {
                passos << QString::fromLatin1(nome);
                // Read from inside the change handler, where the field must already hold the new
                // value: the store comes before this step.
                if (QString::fromLatin1(nome) == u"alterado"_s) vistoNoAlterado = f.asString();
                if (qstrcmp(nome, c.falha) == 0) throw platform::Error(QString::fromLatin1(nome));
            };
        };
        // The three members are, in order, the editor's check, the field's validation and the
        // change handler.
        ligaRegras(d[u"ProdutoPara"_s], {passo("editor"), passo("campo"), passo("alterado")});
        bool levantou = false;
        try {
            d[u"ProdutoPara"_s].setValue(u"NOVO"_s);
        } catch (const platform::Error& e) {
            levantou = true;
            // The step's own message must reach the assigner unchanged, not wrapped or replaced on
            // its way out of setValue.
            EXPECT_EQ(e.message(), QString::fromLatin1(c.falha)) << c.caso;
        }
        EXPECT_EQ(levantou, c.levanta) << c.caso;
        EXPECT_EQ(passos, c.passos) << c.caso;
        // A refusal by the editor or the field leaves "VELHO". A failure in the change handler
        // comes too late to prevent the store, so "NOVO" stays although the assigner gets an
        // error.
        EXPECT_EQ(d[u"ProdutoPara"_s].asString(), QString::fromLatin1(c.valorFinal)) << c.caso;
        if (passos.contains(u"alterado"_s)) {
            EXPECT_EQ(vistoNoAlterado, u"NOVO"_s) << c.caso;
        }
    }
}

// The same rules whatever path assigns: typed text, a number from a lookup, clearing.
TEST(PipelineCampos, TheRulesRunForEveryWayOfAssigningAndRebindingReplacesThem)
{
    platform::MemDataset d;
    d.addField(u"CfopPara"_s, platform::FieldType::String, 20);
    d.open();
    d.append();
    int validacoes = 0, alteracoes = 0;
    // The editor's rule is left empty, which must be accepted and skipped. The other two only
    // count their runs.
    ligaRegras(d[u"CfopPara"_s], {{}, [&](platform::Field&) { ++validacoes; }, [&](platform::Field&) { ++alteracoes; }});
    d[u"CfopPara"_s].setAsString(u"1102"_s);
    // A number assigned to a text field goes through the same rules as typed text, and so does
    // clearing the field, which makes three runs of each rule.
    d[u"CfopPara"_s].setValue(2102);
    d[u"CfopPara"_s].clear();
    EXPECT_EQ(validacoes, 3);
    EXPECT_EQ(alteracoes, 3);
    // Binding an empty set removes the earlier rules rather than adding to them: the assignment
    // that follows leaves both counters at 3.
    ligaRegras(d[u"CfopPara"_s], {});
    d[u"CfopPara"_s].setAsString(u"1102"_s);
    EXPECT_EQ(validacoes, 3);
    EXPECT_EQ(alteracoes, 3);
}

// An item dataset with the newest form's fields the mapping writes.
void defineItens(platform::MemDataset& d)
{
    using T = platform::FieldType;
    // The fields have to exist before the dataset is opened, and the names must match those the
    // mapping writes, including their mixed case. They are grouped by type: texts of 60
    // characters, then numbers, then two integers.
    for (const char* f : {"ProdutoDe", "ProdutoPara", "ProdutoDescricao", "CfopDe", "CfopPara", "IcmsDe", "IcmsPara", "IpiDe", "IpiPara",
                          "CofinsDe", "CofinsPara", "UnidadeMedida", "DescricaoProdutoPara"})
        d.addField(QString::fromLatin1(f), T::String, 60);
    for (const char* f : {"ProdutoQtde", "ProdutoUnitario", "ProdutoValor", "ProdutoValorLiquido", "AliquotaIPI", "AliquotaIcms",
                          "ReducaoIcms", "AliquotaPis", "AliquotaCofins", "BaseCalculoIcms", "ValorIcms", "BaseCalculoIcmsST",
                          "AliquotaIcmsST", "ValorIcmsST", "BaseCalculoIPI", "ValorIPI", "BaseCalculoPIS", "ValorPIS",
                          "BaseCalculoCofins", "ValorCofins", "DescontoItem", "ValorFrete", "DespesasAcessorias", "CodigoAlmoxarifado",
                          "id_parametro_imp_ent_ICMS", "id_parametro_imp_ent_IPI", "id_parametro_imp_ent_PISCOFINS",
                          "FORMATO_ICMS_ST_RETIDO", "BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO",
                          "ALIQUOTA_RED_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO"})
        d.addField(QString::fromLatin1(f), T::Float, 0);
    d.addField(u"AplicacaoDireta"_s, T::Integer, 0);
    d.addField(u"id_item"_s, T::Integer, 0);
    d.open();
}

// Lookups that remember nothing unless a case says so; rules with fixed answers.
struct Consultas {
    // Supplier situation or CFOP to the remembered own one. A key that isn't in the map gives an
    // empty string, which the mapping takes as nothing remembered.
    std::map<QString, QString> cfop, icms, ipi;
    std::optional<PisCofinsLembrado> pisCofins;
    std::optional<ParametroCTe> parametro;
    std::map<QString, ParametroCTe> parametros; // by description, over `parametro` when not empty
    // Misses are recorded too, in the order of the calls, so a test can compare both the keys and
    // their sequence.
    QStringList pedidos; // the keys each lookup was asked with
    bool semRegraICMS = false;
    // Null unless a case sets it; the rule then has the reduction column but no value in it.
    QVariant reducaoRegra; // the ICMS rule's aliquota_reducao
    // Builds the mapping's lookup table out of lambdas that refer to this object. The Consultas
    // must therefore outlive the result, and a change to its members shows in lookups made
    // afterwards, as with semRegraICMS.
    ConsultasDePara liga()
    {
        ConsultasDePara q;
        // Makes the lookup for one map: it notes "name:key" and then returns the remembered text
        // or an empty string. The map is held by reference, the name by value.
        auto de = [this](std::map<QString, QString>& m, const char* nome) {
            return [this, &m, nome](const QString& k) {
                pedidos << QString::fromLatin1(nome) + u":"_s + k;
                return m.count(k) ? m.at(k) : QString();
            };
        };
        // No supplier material is ever known here, so ProdutoPara can be filled only by a CT-e
        // parameter.
        q.materialFornecedor = [](const QString&) { return std::nullopt; };
        q.natOperacao = de(cfop, "cfop");
        q.stIcms = de(icms, "icms");
        q.ipi = de(ipi, "ipi");
        q.pisCofins = [this](const QString& k) {
            pedidos << u"piscofins:"_s + k;
            return pisCofins;
        };
        q.ultimoLancamentoIpi = [](const QVariant&, double, double) { return QString(); };
        // With no parameters by description, every description gets the single `parametro` and
        // nothing is recorded. Otherwise the description is recorded as asked and searched in
        // upper case, so the keys of the map must be upper case.
        q.parametroCTe = [this](const QString& descricao) -> std::optional<ParametroCTe> {
            if (parametros.empty()) return parametro;
            pedidos << u"parametro:"_s + descricao;
            const auto p = parametros.find(descricao.toUpper());
            if (p == parametros.end()) return std::nullopt;
            return p->second;
        };
        // The category number passed in is ignored. A default-made TRetornaRegra stands for "no
        // rule found"; the fixed one has id 7, CFOP 1353, situation 090, rate 12 and format 2,
        // values the tests recognise in the mapped rows.
        q.regraICMS = [this](int) {
            if (semRegraICMS) return entry_notes::tax_rules::TRetornaRegra();
            return entry_notes::tax_rules::TRetornaRegra({u"id"_s, u"codigo_natureza_operacao"_s, u"codigo_situacao_tributaria"_s, u"aliquota"_s,
                                             u"aliquota_reducao"_s, u"formato_icms_st_retido"_s},
                                            {7, u"1353"_s, u"090"_s, 12.0, reducaoRegra, 2});
        };
        // Rules with ids 8 and 9 and situations 049 and 50. Where a CT-e parameter carries other
        // situations, these show that the rule's answer was the one used.
        q.regraIPI = [](int) {
            return entry_notes::tax_rules::TRetornaRegra({u"id"_s, u"codigo_situacao_tributaria"_s, u"aliquota"_s}, {8, u"049"_s, 0.0});
        };
        q.regraPISCOFINS = [](int) {
            return entry_notes::tax_rules::TRetornaRegra({u"id"_s, u"codigo_situacao_tributaria"_s, u"aliquota_pis"_s, u"aliquota_cofins"_s},
                                            {9, u"50"_s, 1.65, 7.6});
        };
        return q;
    }
};

// A minimal item: quantity 1, so unit price and total are the same text, CFOP 5102 and no tax
// groups. The values are texts with a decimal point, as they come from the document; each test
// adds the groups it needs.
ItemDocumento item(const char* cProd, const char* vProd)
{
    ItemDocumento i;
    i.nItem = u"1"_s;
    i.cProd = QString::fromUtf8(cProd);
    i.xProd = u"Item"_s;
    i.CFOP = u"5102"_s;
    i.uCom = u"kg"_s;
    i.qCom = u"1.0000"_s;
    i.vUnCom = i.vProd = QString::fromLatin1(vProd);
    return i;
}

// Net value, PIS and COFINS figures of a row, with document values on one side and remembered
// default rates on the other.
TEST(DeParaItens, TheRowsValuesNetValueIpiAdditionAndPisCofinsRecomputation)
{
    const struct {
        const char* caso;
        ItemDocumento item;
        std::optional<PisCofinsLembrado> pisCofins;
        double liquido, basePis, valorPis, baseCofins, valorCofins;
        bool permiteAlterar;
    } casos[] = {
        {"discount 10 and expenses 5 on 100", [] { auto i = item("1", "100.00"); i.vDesc = u"10.00"_s; i.vOutro = u"5.00"_s; return i; }(),
         std::nullopt, 95, 0, 0, 0, 0, false},
        {"IPI 12 on a PIS base of 100: net and PIS base grow, COFINS not",
         [] {
             // The groups read situation, rate, base, value. The net value becomes 100 + 12 = 112
             // and the IPI is added to the PIS base as well, 112, but the PIS value stays the
             // document's 1.65 and the COFINS base stays 100.
             auto i = item("1", "100.00");
             i.ipi = {u"50"_s, u"12.00"_s, u"100.00"_s, u"12.00"_s};
             i.pis = {u"01"_s, u"1.65"_s, u"100.00"_s, u"1.65"_s};
             i.cofins = {u"01"_s, u"7.60"_s, u"100.00"_s, u"7.60"_s};
             return i;
         }(),
         std::nullopt, 112, 112, 1.65, 100, 7.60, false},
        {"a default PIS rate of 1.65 on no document base and net 200",
         [] {
             // Only a situation and no base in the document, so the net value 200 becomes the PIS
             // base: 200 x 1.65% = 3.30. The remembered COFINS rate is null, and its base and
             // value stay 0.
             auto i = item("1", "200.00");
             i.pis = i.cofins = {u"06"_s};
             return i;
         }(),
         PisCofinsLembrado{u"50"_s, 1.65, QVariant()}, 200, 200, 3.30, 0, 0, true},
        {"a default rate rounds the value half to even",
         [] {
             // Both ties are decided here: 10.50 x 1% = 0.105 goes down to 0.10 and 10.50 x 3% =
             // 0.315 goes up to 0.32, the even cent each time.
             auto i = item("1", "10.50");
             i.pis = i.cofins = {u"06"_s};
             return i;
         }(),
         PisCofinsLembrado{u"50"_s, 1.0, 3.0}, 10.5, 10.5, 0.10, 10.5, 0.32, true},
    };
    for (const auto& c : casos) {
        platform::MemDataset d;
        defineItens(d);
        Consultas consultas;
        consultas.pisCofins = c.pisCofins;
        EstadoDePara estado;
        // The default context means no automatic taxes, so the figures come from the document and
        // the remembered rates, not from the fixed rules.
        mapeiaItensNFe(d, {c.item}, consultas.liga(), {}, estado);
        ASSERT_EQ(d.recordCount(), 1) << c.caso;
        EXPECT_DOUBLE_EQ(d[u"ProdutoValorLiquido"_s].asFloat(), c.liquido) << c.caso;
        EXPECT_DOUBLE_EQ(d[u"BaseCalculoPIS"_s].asFloat(), c.basePis) << c.caso;
        EXPECT_DOUBLE_EQ(d[u"ValorPIS"_s].asFloat(), c.valorPis) << c.caso;
        EXPECT_DOUBLE_EQ(d[u"BaseCalculoCofins"_s].asFloat(), c.baseCofins) << c.caso;
        EXPECT_DOUBLE_EQ(d[u"ValorCofins"_s].asFloat(), c.valorCofins) << c.caso;
        // The rates may be edited in the two cases where a remembered default rate was applied; a
        // rate read from the document leaves them closed.
        EXPECT_EQ(estado.permiteAlterarAliqPISCOFINS, c.permiteAlterar) << c.caso;
    }
    // Quantities are rounded to three decimals: 2.3456 x 12 = 28.1472 gives 28.147.
    EXPECT_DOUBLE_EQ(quantidadeConvertida(2.3456, 12), 28.147);
    EXPECT_DOUBLE_EQ(quantidadeConvertida(0.0625, 1), 0.062); // halves to even
    // The rate is the first argument and the base the second: 1.65% of 200.
    EXPECT_DOUBLE_EQ(valorImposto(1.65, 200), 3.30);
}

// The older forms' rows of the mapping, one item over the three generations: an ICMS 20 with
// withheld substitution, IPI 12, a remembered PIS/COFINS situation with default rates, an order
// number (xPed) and a discount.
TEST(DeParaItens, EachGenerationMapsTheItemAsItsFormDoes)
{
    ItemDocumento i = item("1", "100.00");
    i.vDesc = u"10.00"_s;
    i.xPed = u"2026/15"_s;
    // Situation, rate, base and value of the ICMS come first, 17% of 90.00 being 15.30. The 50.00
    // is the withheld substitution base and the last 10.00 the reduction, the two figures the
    // newest form must read.
    i.icms = {u"020"_s, u"17.00"_s, u"90.00"_s, u"15.30"_s, u"12.00"_s, u"50.00"_s, u"6.00"_s, u"30.00"_s, u"10.00"_s};
    i.ipi = {u"50"_s, u"12.00"_s, u"100.00"_s, u"12.00"_s};
    i.pis = i.cofins = {u"06"_s};
    // Expected per form: net value, reduction, PIS base, IPI value, withheld base, whether the
    // rates are open, the order numbers reported, and whether the item number is filled. The
    // newest form's 102 is 100 - 10 + 12; the middle form stops at 100 - 10 = 90.
    const struct {
        Geracao geracao;
        double liquido, reducao, basePisTomada, valorIpi, stRetido;
        bool permiteAlterar;
        QStringList ordens;
        bool idItem;
    } casos[] = {
        // The newest: net 90 plus IPI 12, the reduction and the withheld ST read, default PIS rates.
        {Geracao::V3, 102, 10, 102, 12, 50, true, {}, true},
        // The middle form: no reduction, no withheld ST, IPI not added, no default rates; xPed listed.
        {Geracao::V2, 90, 0, 0, 12, 0, false, {u"2026/15"_s}, true},
        // The oldest: no net value, no item number.
        {Geracao::V1, 0, 0, 0, 12, 0, false, {}, false},
    };
    for (const auto& c : casos) {
        platform::MemDataset d;
        defineItens(d);
        Consultas consultas;
        consultas.pisCofins = PisCofinsLembrado{u"50"_s, 1.65, 7.6};
        ContextoDePara contexto;
        contexto.geracao = c.geracao;
        QStringList ordens;
        // The mapping reports an item's xPed through this callback. Only the middle form's case
        // sets it, and it must be called once for the one item.
        if (c.geracao == Geracao::V2) contexto.ordemDoItem = [&](const QString& xPed) { ordens << xPed; };
        EstadoDePara estado;
        mapeiaItensNFe(d, {i}, consultas.liga(), contexto, estado);
        ASSERT_EQ(d.recordCount(), 1);
        const int g = int(c.geracao);
        EXPECT_DOUBLE_EQ(d[u"ProdutoValorLiquido"_s].asFloat(), c.liquido) << g;
        EXPECT_DOUBLE_EQ(d[u"ReducaoIcms"_s].asFloat(), c.reducao) << g;
        EXPECT_DOUBLE_EQ(d[u"BaseCalculoPIS"_s].asFloat(), c.basePisTomada) << g;
        EXPECT_DOUBLE_EQ(d[u"ValorIPI"_s].asFloat(), c.valorIpi) << g;
        EXPECT_DOUBLE_EQ(d[u"BASE_CALCULO_ICMS_ST_RETIDO"_s].asFloat(), c.stRetido) << g;
        EXPECT_EQ(estado.permiteAlterarAliqPISCOFINS, c.permiteAlterar) << g;
        EXPECT_EQ(d[u"CofinsPara"_s].asString(), u"50"_s) << g << ": the remembered situation in every form";
        EXPECT_EQ(ordens, c.ordens) << g;
        // Checked as null or not null, because the number itself may well be 0 and would look like
        // an empty field.
        EXPECT_EQ(!d[u"id_item"_s].isNull(), c.idItem) << g;
        EXPECT_DOUBLE_EQ(d[u"DescontoItem"_s].asFloat(), 10) << g << ": read in every form";
    }
    // With automatic taxes the oldest form maps from the remembered tables alone.
    platform::MemDataset d;
    defineItens(d);
    Consultas consultas;
    // The remembered answer is 020 while the fixed ICMS rule would give 090, so the result below
    // tells which of the two was used.
    consultas.icms[u"020"_s] = u"020"_s;
    ContextoDePara contexto;
    contexto.geracao = Geracao::V1;
    contexto.automatico = true;
    EstadoDePara estado;
    mapeiaItensNFe(d, {i}, consultas.liga(), contexto, estado);
    EXPECT_EQ(d[u"IcmsPara"_s].asString(), u"020"_s);
    // No rule was applied in the oldest form, so there is none to show and the button stays off
    // even with automatic taxes.
    EXPECT_FALSE(estado.btnVisualizaRegrasImpostos);
}

// The remembered keys are the ones the save writes: an item without situations asks for "000"
// (ICMS) and "049" (IPI); PIS/COFINS asks with the PIS situation the row shows; texts unchanged.
TEST(DeParaItens, TheRememberedLookupsAskWithTheKeysTheSaveWrites)
{
    // A row gives the four situations of the document, the lookups expected in their order, and
    // what IcmsDe and IpiDe show. Key and shown text may differ: "0-100" is looked up as it stands
    // but shown as "000", while "5.0" is looked up as "050" but shown as "5.0".
    const struct {
        const char* icms;
        const char* ipi;
        const char* pis;
        const char* cofins;
        QStringList pedidos;
        const char* icmsDe;
        const char* ipiDe;
    } casos[] = {
        {"", "", "01", "02", {u"cfop:5102"_s, u"icms:000"_s, u"ipi:049"_s, u"piscofins:01"_s}, "", ""},
        {"0-100", "5.0", "06", "06", {u"cfop:5102"_s, u"icms:0-100"_s, u"ipi:050"_s, u"piscofins:06"_s}, "000", "5.0"},
        {"102", "50", "", "", {u"cfop:5102"_s, u"icms:102"_s, u"ipi:050"_s, u"piscofins:"_s}, "102", "50"},
    };
    for (const auto& c : casos) {
        platform::MemDataset d;
        defineItens(d);
        Consultas consultas;
        // Accents and the hyphen in the product code must reach ProdutoDe unchanged.
        ItemDocumento i = item("AÇÚ-12", "10.00");
        i.icms.situacao = QString::fromLatin1(c.icms);
        i.ipi.situacao = QString::fromLatin1(c.ipi);
        i.pis.situacao = QString::fromLatin1(c.pis);
        i.cofins.situacao = QString::fromLatin1(c.cofins);
        EstadoDePara estado;
        mapeiaItensNFe(d, {i}, consultas.liga(), {}, estado);
        EXPECT_EQ(consultas.pedidos, c.pedidos) << c.icms;
        EXPECT_EQ(d[u"IcmsDe"_s].asString(), QString::fromLatin1(c.icmsDe));
        EXPECT_EQ(d[u"IpiDe"_s].asString(), QString::fromLatin1(c.ipiDe));
        // CofinsDe holds the PIS situation. The first case has 01 for PIS and 02 for COFINS, so a
        // mapping that took the COFINS one would fail here and in the lookup key.
        EXPECT_EQ(d[u"CofinsDe"_s].asString(), QString::fromLatin1(c.pis));
        EXPECT_EQ(d[u"ProdutoDe"_s].asString(), u"AÇÚ-12"_s);
        EXPECT_EQ(d[u"UnidadeMedida"_s].asString(), u"kg"_s);
    }
    // The IPI key is padded with zeros to three digits: "5" gives "005", where the "5.0" above
    // loses its point and gives "050".
    EXPECT_EQ(chaveIpiDe(u"5"_s), u"005"_s);
    // Each "-1" is cut out of the text: "-10-1" leaves "0". The same cut turns "0-100" into the
    // "000" shown in IcmsDe.
    EXPECT_EQ(semMenosUm(u"-10-1"_s), u"0"_s);
}

// First a run in which all the rules are found, then one in which the ICMS rule is missing, on the
// same dataset.
TEST(DeParaItens, AMissingIcmsRuleStopsTheMappingWithItsWrappedMessageAndKeepsEarlierRows)
{
    platform::MemDataset d;
    defineItens(d);
    Consultas consultas;
    // These values are what the error text is built from: category and its description, the two
    // states, nature, framing and entry date.
    ContextoDePara c;
    c.automatico = true;
    c.categoria = u"9181"_s;
    c.categoriaDescricao = u"COMPRAS"_s;
    c.uf = u"SP"_s;
    c.ufEmpresa = u"MS"_s;
    c.natureza = 1;
    c.enquadramento = u"Nulo"_s;
    c.dataEntrada = u"10/12/2026"_s;
    EstadoDePara estado;
    // With automatic taxes the row takes CFOP 1353, situations 090 and 50 and the PIS rate 1.65
    // from the fixed rules, and the button that shows the rules is switched on.
    mapeiaItensNFe(d, {item("1", "10.00")}, consultas.liga(), c, estado);
    EXPECT_EQ(d[u"CfopPara"_s].asString(), u"1353"_s);
    EXPECT_EQ(d[u"IcmsPara"_s].asString(), u"090"_s);
    EXPECT_EQ(d[u"CofinsPara"_s].asString(), u"50"_s);
    EXPECT_DOUBLE_EQ(d[u"AliquotaPis"_s].asFloat(), 1.65);
    EXPECT_TRUE(estado.btnVisualizaRegrasImpostos);
    // The lookups are made anew below, and the ICMS one now answers with an empty rule.
    consultas.semRegraICMS = true;
    try {
        mapeiaItensNFe(d, {item("2", "20.00"), item("3", "30.00")}, consultas.liga(), c, estado);
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        // The text of the missing rule arrives behind a prefix naming the search that failed. Its
        // lines are parted by "\r" alone, and the product code is empty because no own material
        // was found for the item.
        EXPECT_EQ(e.message(), u"Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \r"
                               u"Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: \r"
                               u" Produto:  - Item\r Categoria: 9181 - COMPRAS\r UF Origem: SP\r UF Destino: MS\r"
                               u" Natureza: 1\r Enquadramento: Nulo\r Data Entrada: 10/12/2026"_s);
    }
    // The first row posted, the second kept as stored and unposted, no third.
    EXPECT_EQ(d.state(), platform::DatasetState::Insert);
    // The current row is the one for item "2", with its value stored before the rule was looked
    // up. Item "3" was never begun.
    EXPECT_DOUBLE_EQ(d[u"ProdutoValor"_s].asFloat(), 20);
    // Cancelling discards the unposted row, which leaves the single row posted by the first run.
    d.cancel();
    EXPECT_EQ(d.recordCount(), 1);
}

// The row built from a CT-e's total, given no price components, with its values taken from the
// parameter, the remembered situation, the document or the rules.
TEST(DeParaItens, TheFreightRowWithAndWithoutParameterAndAutomaticTaxes)
{
    ParametroCTe p;
    p.codigoMaterial = 777;
    p.unidade = u"UN"_s;
    p.descricao = u"FRETE"_s;
    p.cstIcms = u"090"_s;
    p.cstIpi = u"049"_s;
    p.cstPisCofins = u"70"_s;
    p.aliqIcms = 12.0;
    p.aliqPis = 1.65;
    p.aliqCofins = 7.6;
    // The order of precedence can be read from the cases. A remembered 051 wins over the
    // parameter's 090. With a parameter the rate is its 12 and the document's base is not taken;
    // without one the row keeps the document's 17 on 1234.56 and IpiDe gets "053". With automatic
    // taxes the rules decide, so CofinsPara is the rule's 50 and not the parameter's 70.
    const struct {
        const char* caso;
        bool automatico, parametro, icmsLembrado;
        const char* produtoPara;
        const char* icmsPara;
        const char* ipiDe;
        const char* cofinsPara;
        double aliqIcms, baseIcms, aliqPis;
        bool regras;
    } casos[] = {
        {"parameter, no automatic taxes", false, true, false, "777", "090", "", "70", 12, 0, 1.65, false},
        {"parameter and a remembered ICMS situation", false, true, true, "777", "051", "", "70", 12, 0, 1.65, false},
        {"no parameter, no automatic taxes", false, false, false, "", "", "053", "", 17, 1234.56, 0, false},
        {"parameter with automatic taxes", true, true, false, "777", "090", "", "50", 12, 0, 1.65, true},
        {"no parameter with automatic taxes", true, false, false, "", "090", "", "50", 12, 0, 1.65, true},
    };
    for (const auto& c : casos) {
        platform::MemDataset d;
        defineItens(d);
        Consultas consultas;
        if (c.parametro) consultas.parametro = p;
        // The key is the situation as the CT-e gives it, "00" with two digits, and not the
        // three-digit form used elsewhere.
        if (c.icmsLembrado) consultas.icms[u"00"_s] = u"051"_s;
        ContextoDePara contexto;
        contexto.automatico = c.automatico;
        EstadoDePara estado;
        // Total, components, the carrier's CFOP, the ICMS group (17% of 1234.56 = 209.88), then
        // lookups, context and state. The empty component list is enough for this form, which
        // makes one row of the total.
        mapeiaFreteCTe(d, u"1234.56"_s, {}, u"5353"_s, {u"00"_s, u"17.00"_s, u"1234.56"_s, u"209.88"_s}, consultas.liga(), contexto, estado);
        ASSERT_EQ(d.recordCount(), 1) << c.caso;
        EXPECT_EQ(d[u"ProdutoDescricao"_s].asString(), u"FRETE"_s) << c.caso;
        EXPECT_DOUBLE_EQ(d[u"ProdutoQtde"_s].asFloat(), 1) << c.caso;
        EXPECT_DOUBLE_EQ(d[u"ProdutoValor"_s].asFloat(), 1234.56) << c.caso;
        // The quantity is always 1, so the unit price equals the freight's total.
        EXPECT_DOUBLE_EQ(d[u"ProdutoUnitario"_s].asFloat(), 1234.56) << c.caso;
        EXPECT_EQ(d[u"CfopDe"_s].asString(), u"5353"_s) << c.caso;
        EXPECT_EQ(d[u"IcmsDe"_s].asString(), u"00"_s) << c.caso;
        EXPECT_EQ(d[u"ProdutoPara"_s].asString(), QString::fromLatin1(c.produtoPara)) << c.caso;
        EXPECT_EQ(d[u"IcmsPara"_s].asString(), QString::fromLatin1(c.icmsPara)) << c.caso;
        EXPECT_EQ(d[u"IpiDe"_s].asString(), QString::fromLatin1(c.ipiDe)) << c.caso;
        EXPECT_EQ(d[u"CofinsPara"_s].asString(), QString::fromLatin1(c.cofinsPara)) << c.caso;
        EXPECT_DOUBLE_EQ(d[u"AliquotaIcms"_s].asFloat(), c.aliqIcms) << c.caso;
        EXPECT_DOUBLE_EQ(d[u"BaseCalculoIcms"_s].asFloat(), c.baseIcms) << c.caso;
        EXPECT_DOUBLE_EQ(d[u"AliquotaPis"_s].asFloat(), c.aliqPis) << c.caso;
        // The unit stays empty even though the parameter has "UN".
        EXPECT_EQ(d[u"UnidadeMedida"_s].asString(), QString()) << c.caso;
        EXPECT_EQ(estado.btnVisualizaRegrasImpostos, c.regras) << c.caso;
    }
}

// One CT-e of three price components in each form, with and without automatic taxes: the newest
// form's one "FRETE" row of the total; the older forms' row per component in the document's order,
// each through the parameter of its own description ("FRETE PESO" and "GRIS" have one, "PEDAGIO"
// none). The middle form numbers them 0, 1, 2, puts the parameter's situations in before the rules
// and its ICMS rule leaves the reduction and the format alone; the oldest has no item number, no
// net value, no automatic taxes and takes no classification from the parameter.
TEST(DeParaItens, TheFreightRowsOfACteWithThreePriceComponentsInEachForm)
{
    // The three components add up to the total passed below: 2500.00 + 180.50 + 119.50 = 2800.00.
    const std::vector<ComponentePrestacao> componentes = {{u"FRETE PESO"_s, u"2500.00"_s}, {u"PEDAGIO"_s, u"180.50"_s}, {u"GRIS"_s, u"119.50"_s}};
    // The parameters differ only in material and description, so ProdutoPara, 777 or 778, shows
    // which one a row was built from.
    auto parametro = [](const char* descricao, int material) {
        ParametroCTe p;
        p.codigoMaterial = material;
        p.unidade = u"UN"_s;
        p.descricao = QString::fromLatin1(descricao);
        p.cstIcms = u"000"_s;
        p.cstIpi = u"049"_s;
        p.cstPisCofins = u"70"_s;
        p.aliqIcms = 12.0;
        p.aliqIpi = 0.0;
        p.aliqPis = 1.65;
        p.aliqCofins = 7.6;
        p.idClassificacaoFiscal = 918;
        return p;
    };
    using L = QStringList;
    // The order of this list is the order of the texts in each expected row; adding a field here
    // means adding a column to all the rows of the table.
    const QStringList campos = {u"ProdutoDescricao"_s, u"ProdutoValor"_s, u"ProdutoUnitario"_s, u"ProdutoQtde"_s, u"id_item"_s,
                                u"ProdutoValorLiquido"_s, u"ProdutoPara"_s, u"CfopPara"_s, u"IcmsPara"_s, u"AliquotaIcms"_s,
                                u"ReducaoIcms"_s, u"FORMATO_ICMS_ST_RETIDO"_s, u"IpiDe"_s, u"CofinsPara"_s, u"id_parametro_imp_ent_ICMS"_s};
    // An empty text stands for a null field, a "0" for a stored zero. The newest form asks for
    // "FRETE", which has no parameter here, so its manual row falls back to the document's 17.
    // "PEDAGIO" in the older forms falls back in the same way.
    const struct {
        Geracao geracao;
        bool automatico;
        std::vector<L> linhas; // the rows' values of `campos`
        L parametrosPedidos;
        int classificacao;
        bool regras;
    } casos[] = {
        {Geracao::V3, false, {{"FRETE", "2800", "2800", "1", "0", "2800", "", "1353", "", "17", "", "", "053", "", ""}},
         {u"parametro:FRETE"_s}, 0, false},
        {Geracao::V3, true, {{"FRETE", "2800", "2800", "1", "0", "2800", "", "1353", "090", "12", "10", "2", "", "50", "7"}},
         {u"parametro:FRETE"_s}, 0, true},
        {Geracao::V2, false,
         {{"FRETE PESO", "2500", "2500", "1", "0", "2500", "777", "1353", "000", "12", "", "", "", "70", ""},
          {"PEDAGIO", "180.5", "180.5", "1", "1", "180.5", "", "1353", "", "17", "", "", "053", "", ""},
          {"GRIS", "119.5", "119.5", "1", "2", "119.5", "778", "1353", "000", "12", "", "", "", "70", ""}},
         {u"parametro:FRETE PESO"_s, u"parametro:PEDAGIO"_s, u"parametro:GRIS"_s}, 918, false},
        {Geracao::V2, true,
         {{"FRETE PESO", "2500", "2500", "1", "0", "2500", "777", "1353", "090", "12", "", "", "", "50", "7"},
          {"PEDAGIO", "180.5", "180.5", "1", "1", "180.5", "", "1353", "090", "12", "", "", "", "50", "7"},
          {"GRIS", "119.5", "119.5", "1", "2", "119.5", "778", "1353", "090", "12", "", "", "", "50", "7"}},
         {u"parametro:FRETE PESO"_s, u"parametro:PEDAGIO"_s, u"parametro:GRIS"_s}, 918, true},
        {Geracao::V1, true,
         {{"FRETE PESO", "2500", "2500", "1", "", "", "777", "1353", "000", "12", "", "", "", "70", ""},
          {"PEDAGIO", "180.5", "180.5", "1", "", "", "", "1353", "", "17", "", "", "053", "", ""},
          {"GRIS", "119.5", "119.5", "1", "", "", "778", "1353", "000", "12", "", "", "", "70", ""}},
         {u"parametro:FRETE PESO"_s, u"parametro:PEDAGIO"_s, u"parametro:GRIS"_s}, 0, false},
    };
    for (const auto& c : casos) {
        platform::MemDataset d;
        defineItens(d);
        Consultas consultas;
        // The remembered CFOP is the one the ICMS rule gives as well, so CfopPara is 1353 with and
        // without automatic taxes.
        consultas.cfop[u"6353"_s] = u"1353"_s;
        // Set so that the rule has a reduction to give: the newest form writes 10 and the format
        // 2, the middle form must leave both fields null.
        consultas.reducaoRegra = 10.0;
        // Keyed in upper case, as the lookup requires. The second parameter describes itself as
        // "gris", yet the row must read "GRIS": the description comes from the document's
        // component.
        consultas.parametros = {{u"FRETE PESO"_s, parametro("FRETE PESO", 777)}, {u"GRIS"_s, parametro("gris", 778)}};
        ContextoDePara contexto;
        contexto.geracao = c.geracao;
        contexto.automatico = c.automatico;
        EstadoDePara estado;
        mapeiaFreteCTe(d, u"2800.00"_s, componentes, u"6353"_s, {u"00"_s, u"17.00"_s, u"2800.00"_s, u"476.00"_s}, consultas.liga(),
                       contexto, estado);
        const QString caso = QString::number(int(c.geracao)) + (c.automatico ? u" automatic"_s : u" manual"_s);
        ASSERT_EQ(d.recordCount(), int(c.linhas.size())) << caso.toStdString();
        d.first();
        for (const L& esperada : c.linhas) {
            L valores;
            for (const QString& f : campos) {
                const platform::Field& campo = d[f];
                // Null is told apart from zero before the type is looked at. Numbers are written
                // in their shortest form, so 180.50 becomes "180.5".
                valores << (campo.isNull() ? QString() : campo.type() == platform::FieldType::String ? campo.asString()
                                                                                                      : QString::number(campo.asFloat()));
            }
            EXPECT_EQ(valores, esperada) << caso.toStdString();
            d.next();
        }
        // Keeps only the parameter lookups out of all those recorded: one for the newest form, one
        // per component in the document's order for the others.
        EXPECT_EQ(consultas.pedidos.filter(u"parametro:"_s), c.parametrosPedidos) << caso.toStdString();
        // The classification 918 is taken over by the middle form alone. It stays 0 in the newest
        // form, which found no parameter, and in the oldest, which found two.
        EXPECT_EQ(estado.IdClassificacaoFiscal, c.classificacao) << caso.toStdString();
        EXPECT_EQ(estado.btnVisualizaRegrasImpostos, c.regras) << caso.toStdString();
    }
}

// The middle form's freight row with automatic taxes and no ICMS rule: the warning and the error
// box, the form closed, and the parameter's ICMS situation and rate kept where the rule would
// have replaced them; the rules found still replace the parameter's.
TEST(DeParaItens, TheMiddleFormsFreightRowKeepsTheParametersIcmsWhenItsRuleIsMissing)
{
    QList<platform::MessageKind> caixas;
    // Message boxes are answered with Ok by this script and their kinds kept in order, so no
    // window waits for a user. The script is global and holds a reference to a local, which is why
    // it is taken out again right after the mapping.
    platform::Messages::setScript([&caixas](const platform::MessageRequest& r) {
        caixas << r.kind;
        return QMessageBox::Ok;
    });
    platform::MemDataset d;
    defineItens(d);
    Consultas consultas;
    consultas.semRegraICMS = true;
    ParametroCTe p;
    p.codigoMaterial = 777;
    p.descricao = u"FRETE PESO"_s;
    p.cstIcms = u"000"_s;
    // The parameter's 099 and 70 differ from the rules' 049 and 50, so the row shows which source
    // won for IPI and for PIS/COFINS.
    p.cstIpi = u"099"_s;
    p.cstPisCofins = u"70"_s;
    p.aliqIcms = 12.0;
    consultas.parametros = {{u"FRETE PESO"_s, p}};
    ContextoDePara contexto;
    contexto.geracao = Geracao::V2;
    contexto.automatico = true;
    // With this set a missing rule is told in message boxes and the mapping goes on to finish its
    // row, where the item mapping above threw an error.
    contexto.regraAusenteEmDialogos = true;
    int fechou = 0;
    contexto.fecha = [&fechou] { ++fechou; };
    EstadoDePara estado;
    mapeiaFreteCTe(d, u"2500.00"_s, {{u"FRETE PESO"_s, u"2500.00"_s}}, u"6353"_s, {u"00"_s, u"17.00"_s}, consultas.liga(), contexto, estado);
    platform::Messages::setScript({});
    ASSERT_EQ(d.recordCount(), 1);
    EXPECT_EQ(d[u"IcmsPara"_s].asString(), u"000"_s);
    EXPECT_DOUBLE_EQ(d[u"AliquotaIcms"_s].asFloat(), 12);
    // No rule was found, so no rule id may be recorded for the ICMS.
    EXPECT_TRUE(d[u"id_parametro_imp_ent_ICMS"_s].isNull());
    EXPECT_EQ(d[u"IpiPara"_s].asString(), u"049"_s) << "the IPI rule over the parameter's";
    EXPECT_EQ(d[u"CofinsPara"_s].asString(), u"50"_s) << "the PIS/COFINS rule over the parameter's";
    // The order counts: first the warning, then the error box. The form is asked to close once.
    EXPECT_EQ(caixas, (QList<platform::MessageKind>{platform::MessageKind::Advertencia, platform::MessageKind::Erro}));
    EXPECT_EQ(fechou, 1);
}

// The company is in MS throughout. For an NF-e the first digit of the supplier's CFOP decides
// which entry CFOPs are offered; for a CT-e the two states do.
TEST(RegrasCfop, TheRuleTheCandidateSwitchesAndTheDirectionCheckByKindAndStates)
{
    // `digito` is the first digit the entry CFOP must have, or nothing when no such rule applies.
    // `tipo` is then "DE" for the same state, "FE" for another, or empty when neither switch is
    // set, as under the category's exception.
    const struct {
        const char* caso;
        bool cte;
        const char* cfopDe;
        const char* ufFornecedor;
        bool excecao;
        std::optional<int> digito;
        const char* tipo;
    } switches[] = {
        {"NF-e 5xxx: entries 1xxx", false, "5102", "SP", false, 1, ""},
        {"NF-e 6xxx: entries 2xxx", false, "6101", "MS", false, 2, ""},
        {"NF-e 7xxx: entries 3xxx", false, "7101.0", "MS", false, 3, ""},
        {"NF-e 1xxx: no rule, same state", false, "1102", "MS", false, std::nullopt, "DE"},
        {"NF-e 2xxx: no rule, other state", false, "2102", "SP", false, std::nullopt, "FE"},
        {"an issuer that is no supplier", false, "", "", false, std::nullopt, "FE"},
        {"CT-e: never the rule", true, "5353", "MS", false, std::nullopt, "DE"},
        {"CT-e from another state", true, "6353", "SP", false, std::nullopt, "FE"},
        {"the category's state exception", true, "6353", "SP", true, std::nullopt, ""},
    };
    for (const auto& c : switches) {
        const SwitchesCFOP s = switchesCFOP(c.cte, QString::fromLatin1(c.cfopDe), QString::fromLatin1(c.ufFornecedor), u"MS"_s, c.excecao);
        EXPECT_EQ(s.digito, c.digito) << c.caso;
        EXPECT_EQ(s.tipoNatureza, QString::fromLatin1(c.tipo)) << c.caso;
    }
    const QString dentro = u"601 - O CFOP informado 2102 está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
                           u"utilização Dentro do Estado! Por favor, verifique!"_s;
    // Entry CFOPs tried against a direction, with the end of the refusal expected. An NF-e whose
    // CFOP starts with 1 has no direction to keep, so 2949 passes within the state. A CT-e from SP
    // must enter with 2xxx unless the exception is set.
    const struct {
        bool cte;
        const char* cfopDe;
        const char* cfopPara;
        const char* uf;
        bool excecao;
        const char* termina; // "" accepted
    } direcao[] = {
        {false, "5102", "1102", "MS", false, ""},
        {false, "5102", "2102", "MS", false, "Dentro do Estado! Por favor, verifique!"},
        {false, "6102", "1102", "SP", false, "Fora do Estado! Por favor, verifique!"},
        {false, "7102", "2102", "MS", false, "em Exportação! Por favor, verifique!"},
        {false, "1102", "2949", "MS", false, ""},
        {true, "", "1353", "SP", false, "Fora do Estado! Por favor, verifique!"},
        {true, "", "2353", "SP", false, ""},
        {true, "", "2353", "MS", false, "Dentro do Estado! Por favor, verifique!"},
        {true, "", "1353", "SP", true, ""},
    };
    for (const auto& c : direcao) {
        const QString erro = validaCFOPOperacao(u"601"_s, c.cte, QString::fromLatin1(c.cfopDe), QString::fromLatin1(c.cfopPara),
                                                QString::fromLatin1(c.uf), u"MS"_s, c.excecao);
        // An accepted CFOP needs its own test for an empty message, because endsWith with an empty
        // text is true for anything, a refusal included.
        EXPECT_TRUE(QString::fromUtf8(c.termina).isEmpty() ? erro.isEmpty() : erro.endsWith(QString::fromUtf8(c.termina)))
            << c.cfopDe << " " << c.cfopPara << ": " << erro.toStdString();
    }
    // One refusal compared as a whole, with the document number in front and the CFOP inside it.
    EXPECT_EQ(validaCFOPOperacao(u"601"_s, false, u"5102"_s, u"2102"_s, u"MS"_s, u"MS"_s, false), dentro);
}

// The same rows in each form, one line per form and case: the middle form's CFOP rule for every
// document and no category exception, its direction by the supplier CFOP without the document
// number; the oldest without rule, exception or direction check.
TEST(RegrasCfop, TheRuleSwitchesDirectionAndTextsOfEachForm)
{
    // A name for "no digit rule", which keeps the rows of the table short.
    const std::optional<int> semRegra;
    const struct {
        Geracao geracao;
        bool cte;
        const char* cfopDe;
        const char* ufFornecedor;
        bool excecao;
        std::optional<int> digito;
        const char* tipo;
    } switches[] = {
        {Geracao::V3, false, "5102", "MS", false, 1, ""},      {Geracao::V2, false, "5102", "MS", false, 1, ""},
        {Geracao::V1, false, "5102", "MS", false, semRegra, "DE"},
        {Geracao::V3, true, "6353", "SP", false, semRegra, "FE"}, {Geracao::V2, true, "6353", "SP", false, 2, ""},
        {Geracao::V1, true, "6353", "SP", false, semRegra, "FE"},
        {Geracao::V3, true, "1353", "SP", true, semRegra, ""},    {Geracao::V2, true, "1353", "SP", true, semRegra, "FE"},
        {Geracao::V1, true, "1353", "SP", true, semRegra, "FE"},
        {Geracao::V3, false, "1102", "", false, semRegra, "FE"},  {Geracao::V2, false, "1102", "", false, semRegra, "FE"},
        {Geracao::V1, false, "1102", "", false, semRegra, "FE"},
    };
    // The last argument is the category's state exception. Only the newest form heeds it: the CT-e
    // with CFOP 1353 from SP gets no type there, while the other two still answer "FE".
    for (const auto& c : switches) {
        const SwitchesCFOP s = switchesCFOP(c.geracao, c.cte, QString::fromLatin1(c.cfopDe), QString::fromLatin1(c.ufFornecedor), u"MS"_s, c.excecao);
        EXPECT_EQ(s.digito, c.digito) << int(c.geracao) << " " << c.cte << " " << c.cfopDe;
        EXPECT_EQ(s.tipoNatureza, QString::fromLatin1(c.tipo)) << int(c.geracao) << " " << c.cte << " " << c.cfopDe;
    }
    // The middle of the refusal, the same in both forms that check the direction. What differs is
    // the document number in front, which the middle form leaves out here, and the direction at
    // the end.
    const QString fim = u" está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização "_s;
    const struct {
        Geracao geracao;
        bool cte;
        const char* cfopDe;
        const char* cfopPara;
        const char* uf;
        QString erro;
    } direcao[] = {
        {Geracao::V3, false, "5102", "2102", "MS", u"601 - O CFOP informado 2102"_s + fim + u"Dentro do Estado! Por favor, verifique!"_s},
        {Geracao::V2, false, "5102", "2102", "MS", u"O CFOP informado 2102"_s + fim + u"Dentro do Estado! Por favor, verifique!"_s},
        {Geracao::V1, false, "5102", "2102", "MS", {}},
        // A CT-e: the newest by the states, the middle form by the carrier's CFOP.
        {Geracao::V3, true, "5353", "1353", "SP", u"601 - O CFOP informado 1353"_s + fim + u"Fora do Estado! Por favor, verifique!"_s},
        {Geracao::V3, true, "5353", "2353", "SP", {}},
        {Geracao::V2, true, "5353", "2353", "SP", u"O CFOP informado 2353"_s + fim + u"Dentro do Estado! Por favor, verifique!"_s},
        {Geracao::V2, true, "5353", "1353", "SP", {}},
        {Geracao::V1, true, "5353", "2353", "SP", {}},
        {Geracao::V2, false, "7101", "2101", "MS", u"O CFOP informado 2101"_s + fim + u"em Exportação! Por favor, verifique!"_s},
        {Geracao::V2, true, "1353", "2353", "SP", {}},
    };
    // Complete texts are compared, and an empty one means accepted. The CT-e from SP with CFOP
    // 5353 shows the split: the newest form wants 2353 because the states differ, the middle form
    // wants 1353 because the carrier's CFOP begins with 5.
    for (const auto& c : direcao)
        EXPECT_EQ(validaCFOPOperacao(c.geracao, u"601"_s, c.cte, QString::fromLatin1(c.cfopDe), QString::fromLatin1(c.cfopPara),
                                     QString::fromLatin1(c.uf), u"MS"_s, false),
                  c.erro)
            << int(c.geracao) << " " << c.cte << " " << c.cfopPara;
    // The situations' refusals and the CFOP's, each form's words; the reduction check the newest only.
    const struct {
        Geracao geracao;
        const char* icms;
        const char* cfop;
        const char* legenda;
        bool caixa, reducao, cstPadraoIpi;
    } textos[] = {
        {Geracao::V3, "ICMS inválido.", "CFOP Inválido, ou não cadastrado!", "", false, true, false},
        {Geracao::V2, "601 - ICMS inválido.", "CFOP Inválido, ou não cadastrado!", "", true, false, false},
        {Geracao::V1, "ICMS inválido.", "CFOP inválido.", "CFOP", true, false, true},
    };
    for (const auto& c : textos) {
        const RegrasItensGeracao& r = perfil(c.geracao).itens;
        // The middle form puts the document number before a refused situation, though not before a
        // refused direction; the newest form does the reverse.
        EXPECT_EQ(situacaoRecusada(c.geracao, u"601"_s, u"ICMS inválido."_s), QString::fromUtf8(c.icms)) << int(c.geracao);
        // Compared by content as C strings, since two equal literals need not have the same
        // address.
        EXPECT_STREQ(r.cfopRecusado, c.cfop) << int(c.geracao);
        EXPECT_STREQ(r.legendaCfop, c.legenda) << int(c.geracao);
        EXPECT_EQ(r.recusaEmCaixa, c.caixa) << int(c.geracao);
        EXPECT_EQ(r.reducao, c.reducao) << int(c.geracao);
        EXPECT_EQ(r.cstPadraoIpi, c.cstPadraoIpi) << int(c.geracao);
    }
    // The rate cells: the middle form by the row's situation without the default rates' opening;
    // the oldest leaves them open.
    using C = ColunaAliquota;
    const struct {
        Geracao geracao;
        C coluna;
        bool cte;
        const char* tipo;
        bool permite, editavel;
    } celulas[] = {
        {Geracao::V3, C::Icms, true, "2", false, false},     {Geracao::V2, C::Icms, true, "2", false, false},
        {Geracao::V1, C::Icms, true, "2", false, true},      {Geracao::V3, C::PisCofins, false, "", true, true},
        {Geracao::V2, C::PisCofins, false, "", true, false}, {Geracao::V1, C::PisCofins, false, "", true, true},
        {Geracao::V2, C::Ipi, true, "1", false, true},       {Geracao::V2, C::Ipi, false, "1", false, false},
    };
    // The flag for default rates opens the PIS/COFINS cell in the newest form but not in the
    // middle one. An IPI cell of type "1" is open for a CT-e and closed for an NF-e.
    for (const auto& c : celulas)
        EXPECT_EQ(aliquotaEditavel(c.geracao, c.coluna, c.cte, QString::fromLatin1(c.tipo), c.permite), c.editavel)
            << int(c.geracao) << " " << int(c.coluna) << " " << c.cte << " " << c.tipo;
}

// Uses the overloads without a generation, whose answers for the cells match the newest form's in
// the table above.
TEST(RegrasCfop, ReductionOnlyFor020And070AndRateCellsFollowTheirOwnRow)
{
    EXPECT_EQ(validaReducaoIcms(u"020"_s), QString());
    EXPECT_EQ(validaReducaoIcms(u"070"_s), QString());
    EXPECT_EQ(validaReducaoIcms(u"000"_s), u"Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!"_s);
    // An empty situation is told apart from a wrong one: the user is asked to enter the ICMS
    // first.
    EXPECT_EQ(validaReducaoIcms(u""_s), u"Para informar uma % Redução é necessário informar o ICMS. Por Favor, Verifique!"_s);
    using C = ColunaAliquota;
    // ICMS and IPI cells open only for a CT-e of type "1", whatever the flag says: the IPI of an
    // NF-e stays closed with it set. PIS/COFINS opens by the flag, with an empty type and in an
    // NF-e as well.
    const struct {
        C coluna;
        bool cte;
        const char* tipo;
        bool permite, editavel;
    } casos[] = {
        {C::Icms, false, "1", false, false},    {C::Icms, true, "1", false, true},        {C::Icms, true, "2", false, false},
        {C::Icms, true, "", false, false},      {C::Ipi, true, "1", true, true},          {C::Ipi, false, "1", true, false},
        {C::PisCofins, false, "1", false, false}, {C::PisCofins, false, "", true, true}, {C::PisCofins, true, "3", false, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(aliquotaEditavel(c.coluna, c.cte, QString::fromLatin1(c.tipo), c.permite), c.editavel)
            << int(c.coluna) << c.cte << c.tipo << c.permite;
}

} // namespace

namespace {

// An order line read as year (characters 1 to 4) "/" number (from character 6), each 0 when it
// is no number: what retornaNumeroOrdem looks the document number up by.
TEST(OrdemCompraLinha, YearFromTheFirstFourCharactersNumberFromTheSixth)
{
    // The separator itself is not checked, so "2026-15" reads like "2026/15". A thousands point is
    // dropped, "1.234" giving 1234. "26/15" gives 0 twice: its first four characters, "26/1", are
    // no number, and there is no sixth one. Text that can't be read as a number gives 0 and no
    // error.
    const struct {
        const char* linha;
        double ano, numero;
    } casos[] = {
        {"2026/101", 2026, 101}, {"2026/1.234", 2026, 1234}, {"2026/", 2026, 0}, {"2026", 2026, 0},
        {"101", 101, 0},         {"", 0, 0},                 {"26/15", 0, 0},    {"2026-15", 2026, 15},
        {"ABCD/15", 0, 15},      {"2026/O'12,3", 2026, 0},
    };
    for (const auto& c : casos) {
        const AnoNumeroOrdem o = anoNumeroOrdem(QString::fromUtf8(c.linha));
        EXPECT_DOUBLE_EQ(o.ano, c.ano) << c.linha;
        EXPECT_DOUBLE_EQ(o.numero, c.numero) << c.linha;
    }
}

} // namespace

namespace {

// The charge value of a share: each term rounded to the cent, halves to even; the middle form
// charges neither IPI nor withheld ICMS ST.
TEST(RateioDistribuicao, EachTermOfTheShareRoundedToTheCentHalvesToEven)
{
    // The six values are product, discount, expenses, freight, IPI and withheld ST. `v3` is the
    // charge with the last two, `v2` without them. In the fourth case rounding the sum once would
    // give 25.38 (0.25 x 101.5 = 25.375), not the 25.36 that comes from rounding term by term.
    const struct {
        double s;
        ValoresRateio v;
        double v3, v2;
    } casos[] = {
        {0.5, {0.25, 0, 0, 0, 0, 0}, 0.12, 0.12},        // 0.125 gives 0.12
        {0.5, {0.75, 0, 0, 0, 0, 0}, 0.38, 0.38},        // 0.375 gives 0.38
        {1, {100, 10, 5, 3, 12, 7.5}, 117.5, 98},       // value - discount + expenses + freight (+ IPI + ST)
        {0.25, {100.5, 0.5, 0.5, 0, 0.5, 0.5}, 25.36, 25.12}, // 25.125, 0.125 ...: 25.12 - 0.12 + 0.12 (+ 0.12 + 0.12)
        {0, {100, 10, 5, 3, 12, 7.5}, 0, 0},
        {1.0 / 3, {100, 0, 0, 0, 0, 0}, 33.33, 33.33},
    };
    for (const auto& c : casos) {
        // The third argument decides whether IPI and withheld ST are charged.
        EXPECT_DOUBLE_EQ(valorRateio(c.s, c.v, true), c.v3) << c.s << " " << c.v.produtoValor;
        EXPECT_DOUBLE_EQ(valorRateio(c.s, c.v, false), c.v2) << c.s << " " << c.v.produtoValor;
    }
}

// A material of two items (200.00 and 450.00) over two combinations: the proposal spreads both
// items' values together and the save's check agrees; the first item's values alone, or one
// item's rows short, are refused with the sums; the save-time distribution gives each item its
// own rows, which agree too.
TEST(RateioDistribuicao, TheProposalOverAMaterialsItemsAndTheSavesCheckAgree)
{
    // Code, value, an addition to it, and whether the item is of direct application. The material
    // 91602 appears twice and must be distributed as 200 + (430 + 20) = 650; the 90 of 91501 is
    // left out of the comparison.
    const QList<ItemConferido> itens = {{u"91602"_s, 200, 0, true}, {u"91501"_s, 90, 0, false}, {u"91602"_s, 430, 20, true}};
    // `ambos` is the sum of the other two, field by field: 630 and 20 of withheld ST, together the
    // same 650.
    const ValoresRateio primeiro{200, 0, 0, 0, 0, 0}, segundo{430, 0, 0, 0, 0, 20}, ambos{630, 0, 0, 0, 0, 20};
    // In thirds the rows are 210 + 6.67 = 216.67 and 420 + 13.33 = 433.33, which meet 650 exactly.
    // With each item apart, 50 + 150 and 112.50 + 337.50 give 650 too. A single half is 325 and is
    // refused with both sums in the message.
    const struct {
        const char* caso;
        QList<double> shares;
        std::vector<ValoresRateio> valores; // the rows' values, one list of shares each
        const char* recusa;
    } casos[] = {
        {"both items together, thirds", {1.0 / 3, 2.0 / 3}, {ambos}, ""},
        {"both items together, halves", {0.5, 0.5}, {ambos}, ""},
        {"each item its own rows", {0.25, 0.75}, {primeiro, segundo}, ""},
        {"the first item only", {1.0 / 3, 2.0 / 3}, {primeiro},
         " - Valor da Distribuição Financeira 200 não confere com os itens da nota. Item:91602 = 650"},
        {"a share short", {0.5}, {ambos}, " - Valor da Distribuição Financeira 325 não confere com os itens da nota. Item:91602 = 650"},
    };
    for (const auto& c : casos) {
        QList<RateioConferido> rateios;
        // One row per set of values and share, all for the same material, since the check adds up
        // the rows of a material and does not look at single items.
        for (const ValoresRateio& v : c.valores)
            for (double s : c.shares) rateios << RateioConferido{u"91602"_s, valorRateio(s, v, true)};
        EXPECT_EQ(conferenciaDistribuicao(itens, rateios, {}), QString::fromUtf8(c.recusa)) << c.caso;
    }
    // A row counts for the material its code reads as, as an integer; a material not of direct
    // application is not compared.
    EXPECT_EQ(conferenciaDistribuicao(itens, {{u"91602.0"_s, 650}}, u"NF 1"_s), QString());
    // An item that isn't of direct application passes without any distribution row.
    EXPECT_EQ(conferenciaDistribuicao({{u"91501"_s, 90, 0, false}}, {}, {}), QString());
}

// Which query supplies the shares when a note is saved, chosen by the order's direct purchase
// flag.
TEST(RateioDistribuicao, TheSaveReadsTheCostSplitOfDirectPurchasesOnlyElseTheRequests)
{
    // If both constants held the same text the table below would prove nothing, so the test stops
    // here in that case.
    ASSERT_NE(QString::fromUtf8(kRateioCustoItens), QString::fromUtf8(kRateioSolicitacoes));
    EXPECT_TRUE(QString::fromUtf8(kRateioCustoItens).contains(u"item_compra_custo"_s, Qt::CaseInsensitive));
    EXPECT_TRUE(QString::fromUtf8(kRateioSolicitacoes).contains(u"solicitacao_compra"_s, Qt::CaseInsensitive));
    const struct {
        int ordemCompraDireta;
        const char* sql;
    } casos[] = {{1, kRateioCustoItens}, {0, kRateioSolicitacoes}, {2, kRateioSolicitacoes}, {-1, kRateioSolicitacoes}};
    // Only the value 1 counts as a direct purchase. Values such as 2 and -1 are treated like 0 and
    // lead to the requests, so the flag must not be tested as merely "not zero".
    for (const auto& c : casos) EXPECT_EQ(rateioAplicacaoDireta(c.ordemCompraDireta), c.sql) << c.ordemCompraDireta;
}

} // namespace
