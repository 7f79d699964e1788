// The taxes tab's summary rules as tables: the CFOP against the note's pair of states (in-state,
// out-of-state, export/import, a freight note, the country 5860, a CFOP not found or no number),
// the lookup's kind, "Processar", and a typed tax line's editing and value.
#include "entry_notes/detail/ResumoTributacaoDetalhe.h"
#include "entry_notes/subforms/RegrasOutraTributacao.h"
#include "entry_notes/subforms/RegrasTributacaoSubJanela.h"

#include <Qt>

#include <gtest/gtest.h>

using namespace tulva::entry_notes::detail;
using namespace tulva::entry_notes::subforms;
using namespace Qt::StringLiterals;

namespace {

TEST(ResumoTributacaoDetalhe, TheCfopSuitsTheNotesPairOfStates)
{
    const NaturezaCfop de{u"DE"_s, u"COMPRA DENTRO"_s}, fe{u"FE"_s, u"COMPRA FORA"_s}, ei{u"EI"_s, u"IMPORTAÇÃO"_s};
    const ContextoCfop dentro{false, 55, u"MS"_s, u"MS"_s}, fora{false, 55, u"MS"_s, u"SP"_s}, exterior{false, 55, u"MS"_s, u"EX"_s};
    const ContextoCfop frete{true, 55, u"MS"_s, u"SP"_s}, iva{false, 5860, u"MS"_s, u"MS"_s};
    const QString dentroMsg = u"Não pode utilizar esta CFOP, pois não é de Dentro do Estado!"_s;
    const QString foraMsg = u"Não pode utilizar esta CFOP, pois não é Fora do Estado!"_s;
    const QString exteriorMsg = u"Não pode utilizar esta CFOP, pois não é Exportação/Importação !"_s;
    const struct {
        const char* caso;
        std::optional<NaturezaCfop> natureza;
        ContextoCfop contexto;
        RecusaCfop recusa;
        QString mensagem;
    } casos[] = {
        {"DE in-state", de, dentro, RecusaCfop::Nenhuma, {}},
        {"FE in-state", fe, dentro, RecusaCfop::DentroEstado, dentroMsg},
        {"EI in-state", ei, dentro, RecusaCfop::DentroEstado, dentroMsg},
        {"FE out-of-state", fe, fora, RecusaCfop::Nenhuma, {}},
        {"DE out-of-state", de, fora, RecusaCfop::ForaEstado, foraMsg},
        {"EI out-of-state", ei, fora, RecusaCfop::ForaEstado, foraMsg},
        {"EI abroad", ei, exterior, RecusaCfop::Nenhuma, {}},
        {"DE abroad", de, exterior, RecusaCfop::ExportacaoImportacao, exteriorMsg},
        {"FE abroad", fe, exterior, RecusaCfop::ExportacaoImportacao, exteriorMsg},
        {"a freight note takes any", de, frete, RecusaCfop::Nenhuma, {}},
        {"5860 takes any", fe, iva, RecusaCfop::Nenhuma, {}},
        {"not found", std::nullopt, dentro, RecusaCfop::Inexistente, u"CFOP inexistente !"_s},
        {"not found on a freight note", std::nullopt, frete, RecusaCfop::Inexistente, u"CFOP inexistente !"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const DecisaoCfop d = RegraCfop(c.natureza, c.contexto);
        EXPECT_EQ(d.recusa, c.recusa);
        EXPECT_EQ(d.mensagem, c.mensagem);
    }
    EXPECT_EQ(TipoNaturezaDaNota(dentro), u"DE"_s);
    EXPECT_EQ(TipoNaturezaDaNota(fora), u"FE"_s);
    EXPECT_EQ(TipoNaturezaDaNota(exterior), u"EI"_s);
    EXPECT_EQ(TipoNaturezaDaNota(frete), QString());
}

// A text that is no number names no CFOP (it used to reach the user as a conversion error).
TEST(ResumoTributacaoDetalhe, TheBoxsTextAsACfop)
{
    EXPECT_EQ(CodigoCfop(u"1101"_s), 1101.0);
    EXPECT_EQ(CodigoCfop(u" 2102 "_s), 2102.0);
    EXPECT_EQ(CodigoCfop(u"1101.0"_s), 1101.0);
    EXPECT_FALSE(CodigoCfop(u"11O1"_s));
    EXPECT_FALSE(CodigoCfop(u""_s));
    EXPECT_FALSE(ProcessarHabilitado(u""_s));
    EXPECT_FALSE(ProcessarHabilitado(u"0"_s));
    EXPECT_TRUE(ProcessarHabilitado(u"1101"_s));
}

TEST(ResumoTributacaoDetalhe, ATypedLineIsEditedOnlyNewOrTypedOutsideFreightNotes)
{
    const struct {
        bool inserindo, frete;
        const char* origem;
        bool editavel;
    } casos[] = {
        {true, false, "", true},    {true, true, "", false},    {false, false, "M", true},
        {false, false, "A", false}, {false, true, "M", false},  {false, false, "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.inserindo << c.frete << c.origem);
        EXPECT_EQ(LinhaTributacaoEditavel(c.inserindo, c.frete, QString::fromLatin1(c.origem)), c.editavel);
    }
    EXPECT_DOUBLE_EQ(ValorLinhaTributacao(12, 250), 30);
    EXPECT_DOUBLE_EQ(ValorLinhaTributacao(0, 250), 0);
    EXPECT_DOUBLE_EQ(ValorLinhaTributacao(4.5, 100), 4.5);
}

} // namespace

namespace {

using tulva::entry_notes::subforms::ChecagemOutraTributacao;
using tulva::entry_notes::subforms::FocoOutraTributacao;
using tulva::entry_notes::subforms::LinhaOutraTributacao;
using tulva::entry_notes::subforms::NotaOutraTributacao;
using tulva::entry_notes::subforms::TipoImpostoOutraLinha;

// The other-tax line's checks: the country 55's types, ISS on a freight note, a category-limited
// type, the withholding's retention codes and DESTACADO, the base against the note to the cent.
TEST(OutraTributacao, TheLinesChecksInOrder)
{
    auto tipo = [](int codigo) {
        TipoImpostoOutraLinha t;
        t.codigo = codigo;
        t.doPais = t.entrada = true;
        return t;
    };
    TipoImpostoOutraLinha inss = tipo(20), irrf = tipo(21), limitado = tipo(22), cumulativo = tipo(23), fora = tipo(24),
                          saida = tipo(25), nulo = tipo(26);
    irrf.retencaoFonte = true;
    limitado.permitirTodasCategorias = 0;
    cumulativo.baseCumulativa = true;
    fora.doPais = false;
    saida.entrada = false;
    nulo.permitirTodasCategorias = std::nullopt;
    TipoImpostoOutraLinha limitadoNaCategoria = limitado;
    limitadoNaCategoria.categoriaPermitida = true;
    const NotaOutraTributacao nota{55, false, 100.00}, frete{55, true, 100.00}, exterior{5860, false, 100.00};
    const QString invalido = u"Tipo imposto inválido !"_s;
    const QString obrigatorio = u"Atenção! É obrigatório informar o Código de Retenção. Por favor verifique."_s;
    struct Caso {
        const char* caso;
        LinhaOutraTributacao linha;
        TipoImpostoOutraLinha tipo;
        NotaOutraTributacao nota;
        bool painel;
        QString recusa;
        FocoOutraTributacao foco;
        int destacado;
        QVariant retencao;
    };
    const QString naoPermitido =
        u"Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!"_s;
    const std::vector<Caso> casos = {
        {"a type of the country", {{}, {}, 50, 1}, inss, nota, false, {}, FocoOutraTributacao::Nenhum, 1, {}},
        {"ICMS", {{}, {}, 50, 1}, tipo(1), nota, false, invalido, FocoOutraTributacao::TipoImposto, 1, {}},
        {"COFINS", {{}, {}, 50, 1}, tipo(4), nota, false, invalido, FocoOutraTributacao::TipoImposto, 1, {}},
        {"type 8", {{}, {}, 50, 1}, tipo(8), nota, false, invalido, FocoOutraTributacao::TipoImposto, 1, {}},
        {"ISS outside freight", {{}, {}, 50, 1}, tipo(11), nota, false, invalido, FocoOutraTributacao::TipoImposto, 1, {}},
        {"ISS on a freight note", {{}, {}, 50, 1}, tipo(11), frete, false, {}, FocoOutraTributacao::Nenhum, 1, {}},
        {"type 8 on a freight note", {{}, {}, 50, 1}, tipo(8), frete, false, invalido, FocoOutraTributacao::TipoImposto, 1, {}},
        {"ICMS abroad", {{}, {}, 50, 1}, tipo(1), exterior, false, {}, FocoOutraTributacao::Nenhum, 1, {}},
        {"not of the country", {{}, {}, 50, 1}, fora, nota, false, invalido, FocoOutraTributacao::TipoImposto, 1, {}},
        {"not for entries", {{}, {}, 50, 1}, saida, nota, false, invalido, FocoOutraTributacao::TipoImposto, 1, {}},
        {"category-limited, other category", {{}, {}, 50, 1}, limitado, nota, false, invalido, FocoOutraTributacao::TipoImposto, 1, {}},
        {"category-limited, its category", {{}, {}, 50, 1}, limitadoNaCategoria, nota, false, {}, FocoOutraTributacao::Nenhum, 1, {}},
        {"Null counts as every category", {{}, {}, 50, 1}, nulo, nota, false, {}, FocoOutraTributacao::Nenhum, 1, {}},
        {"a withholding is never shown", {u"1708"_s, QVariant(17), 50, 1}, irrf, nota, true, {}, FocoOutraTributacao::Nenhum, 0, 17},
        {"its code required", {{}, {}, 50, 1}, irrf, nota, true, obrigatorio, FocoOutraTributacao::Nenhum, 0, {}},
        {"its code not permitted", {u"9999"_s, std::nullopt, 50, 1}, irrf, nota, true, naoPermitido, FocoOutraTributacao::Nenhum, 0, {}},
        {"no panel, no code", {{}, {}, 50, 1}, inss, nota, false, {}, FocoOutraTributacao::Nenhum, 1, {}},
        {"100.004 against 100.00", {{}, {}, 100.004, 1}, inss, nota, false, {}, FocoOutraTributacao::Nenhum, 1, {}},
        {"100.006 against 100.00", {{}, {}, 100.006, 1}, inss, nota, false,
         u"ATENÇÃO: a base de cálculo informada (100,006) está maior que o total da nota (100,00)"_s, FocoOutraTributacao::Base, 1, {}},
        {"a cumulative base takes any", {{}, {}, 5000, 1}, cumulativo, nota, false, {}, FocoOutraTributacao::Nenhum, 1, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const ChecagemOutraTributacao r = ChecaOutraTributacao(c.linha, c.tipo, c.nota, c.painel);
        EXPECT_EQ(r.recusa, c.recusa);
        EXPECT_EQ(r.foco, c.foco);
        EXPECT_EQ(r.destacado, c.destacado);
        EXPECT_EQ(r.idTipoRetencao, c.retencao);
        EXPECT_EQ(r.erro, c.recusa == u"Tipo imposto inválido !"_s);
    }
}

// The other-tax window's boxes by the note's situation, the line's state and a fixed rate, and
// the value left by a base or rate exit.
TEST(OutraTributacao, TheWindowsBoxesAndTheValue)
{
    using tulva::entry_notes::subforms::HabilitacaoOutraTributacao;
    const struct {
        const char* situacao;
        bool inserindo, fixa;
        bool gravar, tipo, aliquota;
    } casos[] = {
        {"A", true, false, true, true, true},   {"A", true, true, true, true, true},
        {"A", false, false, true, false, true}, {"A", false, true, true, false, false},
        {"D", false, true, true, false, false}, {"F", true, false, false, false, false},
        {"F", false, false, false, false, false}, {"C", false, true, false, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + (c.inserindo ? " insert" : " edit") + (c.fixa ? " fixed" : ""));
        const HabilitacaoOutraTributacao h =
            tulva::entry_notes::subforms::HabilitaOutraTributacao(QString::fromLatin1(c.situacao), c.inserindo, c.fixa);
        EXPECT_EQ(h.gravar, c.gravar);
        EXPECT_EQ(h.tipoEretencao, c.tipo);
        EXPECT_EQ(h.aliquota, c.aliquota);
        EXPECT_EQ(h.base, c.gravar);
        EXPECT_EQ(h.valor, c.gravar);
        EXPECT_EQ(h.liberado, c.gravar);
    }
    using tulva::entry_notes::subforms::ValorOutraTributacao;
    EXPECT_DOUBLE_EQ(*ValorOutraTributacao(1.5, 200, false), 3.0);
    EXPECT_DOUBLE_EQ(*ValorOutraTributacao(4.65, 200, false), 9.3);
    EXPECT_FALSE(ValorOutraTributacao(0, 200, false)); // a rate of 0 keeps the value
    EXPECT_FALSE(ValorOutraTributacao(1.5, 200, true)); // a released value stays
}

} // namespace
