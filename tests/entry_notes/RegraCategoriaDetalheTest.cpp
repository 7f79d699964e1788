// The category's exit of the detail window as a table, without a database: a category of each
// kind and its switches, over new, edited and browsed notes.
#include "entry_notes/detail/RegraCategoriaDetalhe.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

using namespace tulva::entry_notes::detail;
using namespace Qt::StringLiterals;

namespace {

// A rules row: an ordinary purchase of model 55 with the given flags set over it.
QVariantMap Regras(std::initializer_list<std::pair<const char*, QVariant>> flags = {})
{
    // Defaults of the row: printing of a return note and freight off, model 55 as text. Any switch
    // not listed here is absent from the map rather than 0, so each case names just the switches
    // it raises.
    QVariantMap m{{u"IMPRIME_NOTA_DEVOLUCAO"_s, 0}, {u"FRETE"_s, 0},
                  {u"CODIGO_MODELO_DOCUMENTO"_s, u"55"_s}, {u"DESCRICAO_MODELO_DOCUMENTO"_s, u"Nota Fiscal Eletrônica"_s},
                  {u"ID_MODELO_DOCUMENTO_EFD"_s, 8155}, {u"SERIE_PADRAO"_s, u"001"_s}};
    // insert replaces a value already under the key, so a case can override a default as well as
    // add a switch: {"CODIGO_MODELO_DOCUMENTO", "01"} leaves the row with model 01 instead of 55.
    for (const auto& [c, v] : flags) m.insert(QString::fromLatin1(c), v);
    return m;
}

// The starting input shared by the tests: a note being inserted, with a category open to the user.
// The species and series pairs differ from each other so that a result tells its source: NF with 2
// is the raw material pair, NFD with 3 the return pair. Callers change single fields afterwards,
// so a new default here reaches every test.
EntradaCategoria NovaNota(const QVariantMap& regras)
{
    EntradaCategoria e;
    e.regras = regras;
    // A new note counts as being edited too. Tests turn off inserindo alone to get an edited note,
    // and both to get a browsed one.
    e.editando = e.inserindo = true;
    e.pedeNome = true;
    e.nome = QVariantMap{{u"DESCRICAO"_s, u"COMPRA"_s}, {u"NOTA_COMPLEMENTO"_s, 0}};
    e.especieSerie = {{u"ESPECIE_PADRAO"_s, u"NFE"_s}, {u"SERIE_PADRAO"_s, u"1"_s}, {u"FORMATO_SERIE"_s, u"000"_s},
                      {u"SERIE_FORMATADA"_s, u"001"_s}};
    e.parametros = {{u"SERIE_MATERIA_PRIMA"_s, u"2"_s}, {u"ESPECIE_MATERIA_PRIMA"_s, u"NF"_s},
                    {u"SERIE_DEVOLUCAO_SAIDA"_s, u"3"_s}, {u"ESPECIE_DEVOLUCAO_SAIDA"_s, u"NFD"_s},
                    {u"SERIE_NFE_ENT_PRODUTOR_RURAL"_s, u"890"_s}, {u"ESPECIE_NFE_ENT_PRODUTOR_RURAL"_s, u"NFP"_s}};
    e.nota = {{u"SITUACAO"_s, u"A"_s}};
    return e;
}

// An absent key gives an invalid QVariant, shown as <null>, so a field never written can't pass
// for one written with an empty text. The std::string also makes gtest's failure messages
// readable.
std::string Texto(const QVariant& v) { return v.isNull() ? std::string("<null>") : v.toString().toStdString(); }

// The linked-document group of each kind, also after a contract category left its group and flag
// on: every kind decides both.
TEST(RegraCategoriaDetalhe, EachKindShowsItsLinkedDocumentGroupAndDecidesTheContractGroup)
{
    // Each row lists in visiveis just the controls that matter to its kind; the others go
    // unchecked. The three integers are the flags expected after the rule, and altura is the
    // header's height, 320 for the contract and 220 for the rest.
    const struct {
        const char* nome;
        QVariantMap regras;
        std::map<std::string, bool> visiveis;
        int boletim, abastecimento, contrato, altura;
    } casos[] = {
        {"compra", Regras(),
         {{"GroupBox1", true}, {"GroupBox6", false}, {"gbOrdemAbastecimento", false}, {"grbContratoDespesas", false},
          {"groupOrdemCompraAnimais", false}},
         0, 0, 0, 220},
        {"boletim", Regras({{"SOLICITAR_BOLETIM_OCORRENCIA", 1}}),
         {{"GroupBox1", false}, {"GroupBox6", true}, {"gbOrdemAbastecimento", false}, {"grbContratoDespesas", false},
          {"GRB_RegraFinanceira", false}, {"grpRecepcaoFisica", true}},
         1, 0, 0, 220},
        {"abastecimento", Regras({{"EXIGE_ORDEM_ABASTECIMENTO", 1}}),
         {{"GroupBox1", false}, {"GroupBox6", false}, {"gbOrdemAbastecimento", true}, {"grbContratoDespesas", false}},
         0, 1, 0, 220},
        {"contrato", Regras({{"CONTRATO_DESPESA", 1}}),
         {{"GroupBox1", false}, {"GroupBox6", false}, {"gbOrdemAbastecimento", false}, {"grbContratoDespesas", true},
          {"gbCartaFrete", false}, {"panel_Solicitante", false}},
         0, 0, 1, 320},
        // A bulletin category asking for cattle orders: the cattle orders take the bulletins' place.
        {"gado", Regras({{"SOLICITAR_BOLETIM_OCORRENCIA", 1}, {"EXIGE_ORDEM_COMPRA_ANIMAIS", 1}}),
         {{"GroupBox1", false}, {"GroupBox6", false}, {"groupOrdemCompraAnimais", true}, {"grbContratoDespesas", false}},
         0, 0, 0, 220},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EntradaCategoria e = NovaNota(c.regras);
        // The category before was an expense contract's.
        e.contratoDespesa = 1;
        // Together with the flag above, this makes the starting state wrong for four of the five
        // rows: the rule has to hide the group and return the flag as 0, not merely leave them
        // alone.
        e.grupoContratoVisivel = true;
        // Workflow on and no purchase order required are held fixed, so the contract is the one
        // condition that moves the requester panel in the last check of the loop.
        e.utilizaWorkflow = 1;
        e.obrigaOrdemCompra = 0;
        const SaidaCategoria s = RegraCategoria(e);
        for (const auto& [nome, visivel] : c.visiveis) {
            // value() returns false for a missing key, so a group the rule forgot to decide would
            // look hidden. Asking for the key first makes that omission fail.
            ASSERT_TRUE(s.visiveis.contains(QString::fromStdString(nome))) << nome;
            EXPECT_EQ(s.visiveis.value(QString::fromStdString(nome)), visivel) << nome;
        }
        // The cattle row raises SOLICITAR_BOLETIM_OCORRENCIA and still expects 0 here, because the
        // cattle orders win over the bulletins. SpeedButton8 below follows this result, not the
        // category's switch.
        EXPECT_EQ(s.campos.solicita_boletim_ocorrencia, c.boletim);
        EXPECT_EQ(s.campos.exige_ordem_abastecimento, c.abastecimento);
        EXPECT_EQ(s.campos.contrato_despesa, c.contrato);
        EXPECT_EQ(s.alturaCabecalho, c.altura);
        EXPECT_EQ(s.habilitados.value(u"SpeedButton8"_s), c.boletim == 1);
        // The requester panel only without purchase order and contract.
        EXPECT_EQ(s.visiveis.value(u"panel_Solicitante"_s), c.contrato == 0);
    }
}

// The transport tab shows for the transport models, a reversal, an import and a GRF category,
// with the plate's mask; a freight category without it shows the freight panel only.
TEST(RegraCategoriaDetalhe, TheTransportTabFollowsTheModelAndTheCategorysSwitches)
{
    // Two conditions meet in the expected columns: what opens the tab, and what adds the volumes
    // panel to it. Models 57, 63 and 67 and the GRF category open the tab without volumes; the
    // reversal and the import open it with them, even on model 55.
    const struct {
        const char* nome;
        QVariantMap regras;
        const char* modelo;
        int estornoAntes;
        bool aba, volumes, camposTransporte, painelFrete;
    } casos[] = {
        {"55", Regras(), "55", 0, false, false, true, false},
        {"57", Regras(), "57", 0, true, false, true, false},
        {"63", Regras(), "63", 0, true, false, true, false},
        {"67", Regras(), "67", 0, true, false, true, false},
        {"estorno", Regras({{"NFE_ESTORNO", 1}}), "55", 0, true, true, true, false},
        {"importacao", Regras({{"IMPORTACAO", 1}}), "55", 0, true, true, true, false},
        {"grf", Regras({{"REGISTRO_88_GRF", 1}}), "55", 0, true, false, true, false},
        {"frete sem aba", Regras({{"FRETE", 1}}), "55", 0, false, false, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EntradaCategoria e = NovaNota(c.regras);
        // The rules row says model 55 in every case, so the tab of the 57, 63 and 67 rows can come
        // only from the model stored in the note. With inserindo on, the category's model would be
        // taken instead.
        e.inserindo = false; // an edited note keeps its model
        e.nota.insert(u"CODIGO_MODELO_DOCUMENTO"_s, QString::fromLatin1(c.modelo));
        const SaidaCategoria s = RegraCategoria(e);
        EXPECT_EQ(s.visiveis.value(u"tbsTransporte"_s), c.aba);
        // Without the tab the mask is expected empty; QString() compares equal to an empty text,
        // so either form passes.
        EXPECT_EQ(s.mascaraPlaca, c.aba ? u"LLL 0A00"_s : QString());
        EXPECT_EQ(s.visiveis.value(u"PnlQuantVol"_s, false), c.volumes);
        // The plain model 55 row shows neither the tab nor the freight panel, so nothing is asked
        // there about the carrier field or the freight modality, and its camposTransporte value is
        // not read.
        if (c.aba || c.painelFrete) {
            EXPECT_EQ(s.visiveis.value(u"b_transportadora"_s), c.camposTransporte);
            EXPECT_TRUE(s.abreModalidadeFrete);
        }
        EXPECT_EQ(s.visiveis.value(u"PnlTransporte"_s, false), c.painelFrete);
        EXPECT_EQ(s.visiveis.value(u"DBLookupComboBox1"_s), c.painelFrete);
        // An empty optional differs from one holding false, so the rule must decide this in every
        // row, also where the answer is no.
        EXPECT_EQ(s.abreUF, std::optional<bool>(c.painelFrete));
    }
}

// Species, series and number of a new note by its category: typed, the company's own NF-e number
// ("NE", "DS", "NEP"), a return note's own numbering (a typed number kept), the model 55's "NFe".
TEST(RegraCategoriaDetalhe, ANewNoteTakesItsSpeciesSeriesAndNumberFromTheCategory)
{
    // fonte tells where the rule wants the number taken from, and nullopt that it asks for none.
    // The same return category shows both routes: with utilizaNfe 1 it gets NFD, series 3, origin
    // D and an NF-e number of type DS; with utilizaNfe 0 and controlaNumeracao 1 it keeps NFE, 001
    // and M and asks for MaiorNumero.
    const struct {
        const char* nome;
        QVariantMap regras;
        int utilizaNfe;
        int controlaNumeracao;
        QVariant numeroDigitado;
        const char* modelo;
        const char* especie;
        const char* serie;
        const char* origem;
        std::optional<NumeroCategoria::Fonte> fonte;
        const char* tipo;
        bool identidadeAberta;
    } casos[] = {
        {"digitada 55", Regras(), 0, 0, {}, "55", "NFe", "001", "M", std::nullopt, "", true},
        {"digitada 01", Regras({{"CODIGO_MODELO_DOCUMENTO", u"01"_s}}), 0, 0, {}, "01", "NFE", "001", "M", std::nullopt, "", true},
        {"nfe propria", Regras({{"IMPRIME_NOTA_DEVOLUCAO", 1}, {"CODIGO_MODELO_DOCUMENTO", u"01"_s}}), 1, 0, {}, "01", "NF", "2", "D",
         NumeroCategoria::Fonte::NFe, "NE", false},
        {"devolucao propria", Regras({{"IMPRIME_NOTA_DEVOLUCAO", 1}, {"DEVOLUCAO", 1}, {"CODIGO_MODELO_DOCUMENTO", u"01"_s}}), 1,
         0, {}, "01", "NFD", "3", "D", NumeroCategoria::Fonte::NFe, "DS", false},
        {"produtor rural", Regras({{"IMPRIME_NOTA_DEVOLUCAO", 1}, {"NFE_PRODUTOR_RURAL", 1}, {"CODIGO_MODELO_DOCUMENTO", u"01"_s}}),
         1, 0, {}, "01", "NF", "2", "D", NumeroCategoria::Fonte::NFe, "NEP", false},
        {"numeracao da empresa", Regras({{"IMPRIME_NOTA_DEVOLUCAO", 1}, {"DEVOLUCAO", 1}, {"CODIGO_MODELO_DOCUMENTO", u"01"_s}}),
         0, 1, {}, "01", "NFE", "001", "M", NumeroCategoria::Fonte::MaiorNumero, "", true},
        {"numero digitado", Regras({{"IMPRIME_NOTA_DEVOLUCAO", 1}, {"DEVOLUCAO", 1}, {"CODIGO_MODELO_DOCUMENTO", u"01"_s}}), 0, 1,
         4711, "01", "NFE", "001", "M", std::nullopt, "", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EntradaCategoria e = NovaNota(c.regras);
        e.utilizaNfe = c.utilizaNfe;
        e.parametros.insert(u"CONTROLA_NUMERACAO_NOTA"_s, c.controlaNumeracao);
        // An empty numeroDigitado puts the key in the note with a null value, which counts as no
        // number typed. With 4711 there, the last row expects no number request although the
        // company controls its numbering.
        e.nota.insert(u"NOTA_ENTRADA"_s, c.numeroDigitado);
        const SaidaCategoria s = RegraCategoria(e);
        EXPECT_EQ(Texto(s.escritas.value(u"CODIGO_MODELO_DOCUMENTO"_s)), c.modelo);
        EXPECT_EQ(Texto(s.escritas.value(u"ESPECIE"_s)), c.especie);
        EXPECT_EQ(Texto(s.escritas.value(u"SERIE"_s)), c.serie);
        EXPECT_EQ(Texto(s.escritas.value(u"ORIGEM"_s)), c.origem);
        // Presence is compared first and the contents only when both sides have a number, so a
        // mismatch fails here without reading an empty optional.
        EXPECT_EQ(s.numero.has_value(), c.fonte.has_value());
        if (s.numero && c.fonte) {
            EXPECT_EQ(s.numero->fonte, *c.fonte);
            EXPECT_EQ(s.numero->tipoNota.toStdString(), c.tipo);
        }
        // The five identity fields open or close together. They are closed in the three rows whose
        // number comes from the NF-e source, and stay open for MaiorNumero.
        for (const char* campo : {"DBEdit2", "DBEdit3", "DBEdit4", "DBEdit25", "DBEdit30"})
            EXPECT_EQ(s.habilitados.value(QString::fromLatin1(campo)), c.identidadeAberta) << campo;
        // The model just written must also come back as the old one. An unset optional turns into
        // an empty text, which matches no row's model.
        EXPECT_EQ(s.campos.v_codigo_modelo_documento_old.value_or(QString()).toStdString(), c.modelo);
    }
}

// The participant, the value fields of an ICMS-asset credit, the tabs, the complement fields and
// the name of a category closed to the user.
TEST(RegraCategoriaDetalhe, TheParticipantValuesTabsAndNameFollowTheCategory)
{
    {
        SCOPED_TRACE("devolucao com credito de ativo");
        // Several switches are raised in one category to check that their effects add up without
        // disturbing each other.
        EntradaCategoria e = NovaNota(Regras({{"DEVOLUCAO", 1}, {"CREDITO_ICMS_ATIVO_PERMANENTE", 1}, {"LIVRO_FISCAL", 1},
                                              {"UTILIZA_INVOICE", 1}, {"RELACIONAR_DOCUMENTOS", 1}, {"NOTA_COMPLEMENTO", 1},
                                              {"POSSUI_RECEPCAO_MATERIAL", 1}, {"VALIDA_COMISSAO_COMPRA", 1}}));
        e.nome.reset(); // closed to the user: no name, the rules still apply
        const SaidaCategoria s = RegraCategoria(e);
        EXPECT_EQ(s.participanteCliente, std::optional<bool>(true));
        EXPECT_EQ(s.legendas.value(u"Label1"_s), u"Cliente"_s);
        // Both halves are needed: value() is null for an absent key too, and the supplier must be
        // cleared explicitly when the participant becomes a client.
        EXPECT_TRUE(s.escritas.contains(u"CODIGO_FORNECEDOR"_s) && s.escritas.value(u"CODIGO_FORNECEDOR"_s).isNull());
        for (const char* c : {"TOTAL_PRODUTOS", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_SERVICO", "VALOR_TOTAL"})
            EXPECT_EQ(s.escritas.value(QString::fromLatin1(c)).toInt(), 0) << c;
        // The default passed to value() is the opposite of the expected result, so a control the
        // rule left undecided fails the check. The same holds for the other hidden controls tested
        // with true below.
        for (const char* c : {"DBEdit7", "DBEdit10", "b_add_vencimento", "Exclui2"})
            EXPECT_FALSE(s.habilitados.value(QString::fromLatin1(c), true)) << c;
        EXPECT_TRUE(s.visiveis.value(u"TabSheetImpostos"_s));
        EXPECT_TRUE(s.visiveis.value(u"GrIcmsIpi"_s));
        EXPECT_FALSE(s.visiveis.value(u"GrOutrosImpostos"_s, true));
        EXPECT_TRUE(s.visiveis.value(u"TabInvoice"_s));
        EXPECT_FALSE(s.visiveis.value(u"TabSheetEquipamento"_s, true));
        EXPECT_TRUE(s.visiveis.value(u"tsDocumentosRelacionados"_s));
        EXPECT_TRUE(s.visiveis.value(u"dbNFOrigem"_s));
        // With the complement switch on, the field must be left out of the writes so that the note
        // keeps its own value. The purchase in the next block has it off and expects an explicit
        // null.
        EXPECT_FALSE(s.escritas.contains(u"NOTA_COMPLEMENTO"_s));
        // The quantity field is hidden and the weight field takes over its role, with the caption
        // changed to match.
        EXPECT_FALSE(s.visiveis.value(u"RecepcaoFisicaDBQtdeNota"_s, true));
        EXPECT_EQ(s.legendas.value(u"RecepcaoFisicaDBPesoNota"_s), u"Quantidade"_s);
        EXPECT_EQ(s.legendas.value(u"Lb_ComissaoEntidade"_s), u"Fechamento Comissão Compra"_s);
        EXPECT_TRUE(s.visiveis.value(u"Pnl_FechamentoComissaEntidade"_s));
        // A category without a name writes an empty text, not null: Texto would give <null> for a
        // field that was missing.
        EXPECT_EQ(Texto(s.escritas.value(u"NOME_CATEGORIA"_s)), "");
        EXPECT_TRUE(s.escritas.value(u"CATEGORIA_NOTA_COMPLEMENTO"_s).isNull());
    }
    {
        SCOPED_TRACE("compra sem complemento");
        const SaidaCategoria s = RegraCategoria(NovaNota(Regras({{"IMPORTACAO", 1}, {"PORTARIA_CAT108_2013", 1}})));
        EXPECT_EQ(s.legendas.value(u"Label1"_s), u"Fornecedor"_s);
        // The mirror of the return above: a purchase works with the supplier, so the client's code
        // is among the writes. Only its presence is checked.
        EXPECT_TRUE(s.escritas.contains(u"CODIGO_CLIENTE"_s));
        for (const char* c : {"DBEdit7", "b_add_vencimento"}) EXPECT_TRUE(s.habilitados.value(QString::fromLatin1(c))) << c;
        EXPECT_FALSE(s.visiveis.value(u"TabSheetImpostos"_s, true));
        EXPECT_FALSE(s.visiveis.value(u"dbNFOrigem"_s, true));
        // The key must be there and hold null, which tells clearing the field from leaving it
        // untouched.
        EXPECT_TRUE(s.escritas.value(u"NOTA_COMPLEMENTO"_s).isNull() && s.escritas.contains(u"NOTA_COMPLEMENTO"_s));
        EXPECT_TRUE(s.campos.v_nf_importacao_cat108);
        EXPECT_EQ(Texto(s.escritas.value(u"NOME_CATEGORIA"_s)), "COMPRA");
    }
}

// A browsed note changes only the three flags; an edited note without rules row keeps the form's
// fields, only the requester panel and the header follow.
TEST(RegraCategoriaDetalhe, ABrowsedNoteOrOneWithoutRulesChangesOnlyWhatItMust)
{
    EntradaCategoria e = NovaNota(Regras({{"IMPRIME_NOTA_DEVOLUCAO", 1}, {"NOTA_TRANSFERENCIA_ICMS", 1}, {"NFE_ESTORNO", 1}}));
    e.editando = e.inserindo = false;
    SaidaCategoria s = RegraCategoria(e);
    EXPECT_FALSE(s.aplicou);
    // The optionals tell a decided value from an untouched one, so false here means the rule set
    // it even though the note is only being browsed.
    EXPECT_EQ(s.campos.v_atualiza_boletim, std::optional<bool>(false));
    EXPECT_EQ(s.campos.NFE_transferenciaICMS, std::optional<int>(1));
    EXPECT_EQ(s.campos.NFeEstorno, std::optional<int>(1));
    EXPECT_TRUE(s.escritas.isEmpty() && s.visiveis.isEmpty() && s.habilitados.isEmpty());

    // The whole input is built again so that nothing of the browsed case remains; only inserindo
    // is turned off below, which leaves an edited note.
    e = NovaNota(Regras());
    e.regras.reset();
    e.inserindo = false;
    // These inputs stand for what the form already holds. With no rules row to decide them anew,
    // the contract flag has to come out as 1 and lead to the height of 320 and the hidden
    // requester panel.
    e.contratoDespesa = 1;
    e.grupoContratoVisivel = true;
    e.obrigaOrdemCompra = 0;
    e.utilizaWorkflow = 1;
    s = RegraCategoria(e);
    EXPECT_TRUE(s.aplicou);
    EXPECT_FALSE(s.possuiRegras);
    // Without rules the reversal flag stays unset instead of becoming 0, unlike in the browsed
    // case, where the row supplied 1.
    EXPECT_FALSE(s.campos.NFeEstorno.has_value());
    EXPECT_EQ(s.campos.contrato_despesa, 1);
    EXPECT_EQ(s.alturaCabecalho, 320);
    EXPECT_FALSE(s.visiveis.value(u"panel_Solicitante"_s, true));
    // Absent, not false: the linked-document groups keep whatever the form shows. The related
    // documents tab is different and must be hidden explicitly, as the default of true in the next
    // check demands.
    EXPECT_FALSE(s.visiveis.contains(u"GroupBox1"_s));
    EXPECT_FALSE(s.visiveis.value(u"tsDocumentosRelacionados"_s, true));
}

} // namespace
