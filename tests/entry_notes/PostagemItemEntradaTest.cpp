// The item post's 22 steps as one table: each refusal with its text, page and control; the
// completions; the skip of a selection change; the unattended import's raise; the detail's own
// item checks (stock quantity, lot, ST rules); the stock room's check; the cost distribution.
#include "entry_notes/detail/PesquisaItensDetalhe.h"
#include "entry_notes/detail/PostagemItemEntrada.h"

#include "platform/Error.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tulva::entry_notes::detail;
using namespace Qt::StringLiterals;

namespace {

// An item every step accepts: a Brazilian note, a material in an active stock room.
PostagemItem ItemAceito()
{
    // Quantity 5, unit price 10 and goods value 50 agree with one another. A test changes one
    // thing from here, so a refusal can be put down to that change. Fields left out, such as
    // UF_DESEMBARACO or GERAR_CIAP_BEM, count as not filled.
    PostagemItem p;
    p.item = {{u"SELECIONADO"_s, 0},
              {u"CODIGO_MATERIAL"_s, 10},
              {u"CODIGO_ALMOXARIFADO"_s, 1},
              {u"QUANTIDADE_UND"_s, 5},
              {u"QUANTIDADE_CONVERSAO"_s, 5},
              {u"UNIDADE_ENTRADA"_s, u"CX"_s},
              {u"VALOR_UNITARIO_ITEM"_s, 10},
              {u"VALOR_MERCADORIA"_s, 50},
              {u"VALOR_UNITARIO"_s, 10},
              {u"CODIGO_SITUACAO_TRIBUTARIA"_s, u"000"_s},
              {u"CODIGO_NATUREZA_OPERACAO"_s, 1102},
              {u"ICMS_DIFERIDO"_s, 0},
              {u"SITUACAO_TRIBUTARIA_PIS"_s, 50},
              {u"ALIQUOTA_PERCENTUAL_PIS"_s, 1.65},
              {u"ALIQUOTA_PERCENTUAL_COFINS"_s, 7.6},
              {u"BASE_CALCULO_PIS"_s, 50},
              {u"VALOR_ICMS_DESTACADO_NFE"_s, 0}};
    // Copied after the item is complete, so nothing counts as changed yet. A test that alters item
    // afterwards makes an edit that the steps can compare with antigo.
    p.antigo = p.item;
    // Country 55 turns on the checks for Brazilian notes, and "S" keeps the double base check
    // quiet, which acts on "D".
    p.nota = {{u"CODIGO_PAIS"_s, 55}, {u"CODIGO_EMPRESA"_s, 1}, {u"FORMA_CALCULO_DIFAL"_s, u"S"_s}};
    p.Estoque = 1;
    return p;
}

// A stock room not found and an unknown tax situation are refusals, so these two readings need an
// answer. The other readings keep their defaults, under which the accepted item passes.
LeiturasPostagem LeiturasAceitas()
{
    LeiturasPostagem l;
    l.almoxarifado = [] { return std::optional<AlmoxarifadoLido>(AlmoxarifadoLido{u"Central"_s, 1}); };
    // 0 is a tax situation without a reduced base. With 1 the item would have to carry a
    // reduction, and no value means that the code is unknown.
    l.tipoReducaoIcms = [](const QVariant&) { return std::optional<int>(0); };
    return l;
}


using Ajuste = std::function<void(PostagemItem&, LeiturasPostagem&)>;

TEST(PostagemItemEntrada, TheTableRunsTwentyTwoNamedStepsInOrder)
{
    // These names come back in the result's passo. The run stops at the first refusal, so a step
    // moved to another place changes which refusal the user sees for an item with several faults.
    const char* nomes[] = {"Selecao", "QuantidadeEstoque", "NotaBrasileira", "ParcelasCiap", "BemPatrimonio",
                           "UfDesembaraco", "ValorUnitario", "RateioCusto", "BemAgregado", "DadosImportacao",
                           "CustoNegativo", "BeforePostItemEntrada", "BoletimOcorrencia", "ValorCiap",
                           "ObservacaoLivros", "QuantidadeCaixas", "Almoxarifado", "Intermediador", "NotaRemessa",
                           "OperacaoDief", "SituacaoIcms", "DifalBaseDupla"};
    // Asserted before the loop, which indexes the steps by the length of this list and would
    // otherwise read past a shorter table.
    ASSERT_EQ(PassosPostagemItem().size(), std::size(nomes));
    for (size_t i = 0; i < std::size(nomes); ++i) EXPECT_STREQ(PassosPostagemItem()[i].nome, nomes[i]);
}

// Each row breaks the accepted item in one way and expects the run to stop at the named step.
// Selecao, BemPatrimonio, ValorUnitario, BemAgregado and OperacaoDief have no row here: they skip
// or complete the item, which the tests further down cover.
TEST(PostagemItemEntrada, EachStepRefusesWithItsTextPageAndControl)
{
    // An empty aba or campo expects a refusal that names no page or no control. The icon is part
    // of the contract as well, so a Critical must not turn into a Warning.
    const struct {
        const char* passo;
        Ajuste ajuste;
        const char* inicio; // the refusal's text starts so
        const char* aba;
        const char* campo;
        QMessageBox::Icon tipo;
    } casos[] = {
        {"QuantidadeEstoque", [](PostagemItem& p, LeiturasPostagem&) { p.item[u"QUANTIDADE_UND"_s] = 0; },
         "Quantidade de estoque deve ser maior que ZERO!\nVerifique a quantidade de compra", "", "DBEdit13",
         QMessageBox::Critical},
        {"NotaBrasileira",
         [](PostagemItem&, LeiturasPostagem& l) {
             // A refusal made by a reading is handed on as it is. Built from a text alone, it
             // comes out as a Warning without page or control.
             l.cfopEntrada = [](PostagemItem&) { return std::optional(tulva::frame::Recusa{u"CFOP de saída"_s}); };
         },
         "CFOP de saída", "", "", QMessageBox::Warning},
        {"NotaBrasileira", [](PostagemItem& p, LeiturasPostagem&) { p.item[u"ICMS_DIFERIDO"_s] = 100.01; },
         "Atenção! O Porcentagem de ICMS Diferido não pode ser maior 100%.", "", "", QMessageBox::Critical},
        {"NotaBrasileira", [](PostagemItem& p, LeiturasPostagem&) { p.item[u"ICMS_DIFERIDO"_s] = -1; },
         "Atenção! O Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%.", "", "", QMessageBox::Critical},
        {"NotaBrasileira",
         [](PostagemItem&, LeiturasPostagem& l) {
             // This reading names a control but no page, and both must arrive unchanged.
             l.situacaoPisCofins = [](PostagemItem&) { return std::optional(tulva::frame::Recusa{u"PIS/COFINS"_s, {}, u"DBEdit53"_s}); };
         },
         "PIS/COFINS", "", "DBEdit53", QMessageBox::Warning},
        {"ParcelasCiap",
         [](PostagemItem&, LeiturasPostagem& l) {
             l.parcelasCiap = [](PostagemItem&) { return std::optional(tulva::frame::Recusa{u"parcelas"_s}); };
         },
         "parcelas", "", "", QMessageBox::Warning},
        {"UfDesembaraco", [](PostagemItem& p, LeiturasPostagem&) { p.item[u"UF_DESEMBARACO"_s] = u"EX"_s; },
         "UF do desembaraço deve ser diferente de EX!", "TS_Importacao", "DBEdit66", QMessageBox::Warning},
        {"RateioCusto",
         [](PostagemItem& p, LeiturasPostagem& l) {
             p.item[u"APLICACAO_DIRETA"_s] = 1;
             // The reading answers yes or no and gives no reason, so its false becomes a refusal
             // with an empty text.
             l.rateioItem = [](PostagemItem&) { return false; };
         },
         "", "", "", QMessageBox::Warning},
        {"DadosImportacao",
         [](PostagemItem&, LeiturasPostagem& l) {
             // The category's import flag is set along with the reading, so the step has both an
             // import to check and a refusal to report.
             l.categoria.IMPORTACAO = 1;
             l.dadosImportacao = [](PostagemItem&) { return std::optional(tulva::frame::Recusa{u"DI"_s}); };
         },
         "DI", "", "", QMessageBox::Warning},
        {"CustoNegativo", [](PostagemItem& p, LeiturasPostagem&) { p.item[u"VALOR_UNITARIO"_s] = -0.01; },
         "O Custo Médio Unitário não pode ficar negativo!  Por favor", "", "", QMessageBox::Warning},
        {"BeforePostItemEntrada",
         [](PostagemItem& p, LeiturasPostagem& l) {
             // The item is under lot control and its quantity is 5, while the lots add up to 4.
             p.item[u"UTILIZA_LOTE_VALIDADE"_s] = u"S"_s;
             l.totalLote = [] { return 4.0; };
         },
         "Quantidade da Nota divergente da Quantidade do Lote!", "", "", QMessageBox::Critical},
        {"BoletimOcorrencia", [](PostagemItem& p, LeiturasPostagem&) { p.solicita_boletim_ocorrencia = 1; },
         "O Material deverá pertencer ao Boletim de Ocorrência selecionado! ", "", "", QMessageBox::Critical},
        {"ValorCiap",
         [](PostagemItem& p, LeiturasPostagem&) {
             // With asset control 1 and operation "T" the user has to give the original value, and
             // 0 counts as not given. Under "A" the step would fill it from the base instead.
             p.item[u"GERAR_CIAP_BEM"_s] = 1;
             p.controle_patrimonial = 1;
             p.vOperacaoControlePatrimonial = u"T"_s;
             p.item[u"VALOR_ORIGINAL_CIAP_BEM"_s] = 0;
         },
         "Por Favor Informe o Valor Original do CIAP!", "", "", QMessageBox::Critical},
        {"ObservacaoLivros", [](PostagemItem& p, LeiturasPostagem&) { p.item[u"IMPRIME_OBS_LIVROS"_s] = 1; },
         "Após marcar a opção \"Imprime na OBS. dos Livros\"", "", "", QMessageBox::Critical},
        {"QuantidadeCaixas", [](PostagemItem& p, LeiturasPostagem&) { p.utilizaQuantidadeCaixa = 1; },
         "A quantidade de \"Quantidade Caixas / Peças\" deve ser maior que zero!", "", "", QMessageBox::Critical},
        {"QuantidadeCaixas",
         [](PostagemItem& p, LeiturasPostagem& l) {
             // Without a bulletin the missing quantity of boxes gives the text of the row above.
             // With one, the answer 0 of quebraPesoBoletim leads to this other text, and an answer
             // of 1 would let the item pass.
             p.utilizaQuantidadeCaixa = 1;
             p.solicita_boletim_ocorrencia = 1;
             l.quebraPesoBoletim = [] { return std::optional<int>(0); };
         },
         "Não é permitido informar \"Quantidade Caixas / Peças\" igual a zero", "", "", QMessageBox::Critical},
        {"Almoxarifado",
         [](PostagemItem&, LeiturasPostagem& l) { l.almoxarifado = [] { return std::optional<AlmoxarifadoLido>(); }; },
         "ATENÇÃO: O almoxarifado 1 não pertence a empresa 1, ou não pertence ao material 10! Por favor, verifique! ",
         "", "", QMessageBox::Critical},
        {"Intermediador", [](PostagemItem& p, LeiturasPostagem&) { p.tipoIntermediador = 2; },
         "Campo Intermediador não informado.(Aba Importação / Intermediador) \nPor favor, verifique!", "",
         "DBIntermediador", QMessageBox::Warning},
        {"NotaRemessa", [](PostagemItem& p, LeiturasPostagem&) { p.vRealizaApontamentoRetornoNotaRemessa = 1; },
         "Operação não permitida! A Categoria Nota Entrada está configurada para Realizar apontamento", "",
         "edtNotaRemessa", QMessageBox::Critical},
        {"SituacaoIcms",
         [](PostagemItem&, LeiturasPostagem& l) { l.tipoReducaoIcms = [](const QVariant&) { return std::optional<int>(); }; },
         "Código Situação Tributária ICMS inválido!", "", "", QMessageBox::Critical},
        {"SituacaoIcms",
         [](PostagemItem&, LeiturasPostagem& l) { l.tipoReducaoIcms = [](const QVariant&) { return std::optional<int>(1); }; },
         "Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo", "", "DBEdit16", QMessageBox::Critical},
        {"DifalBaseDupla",
         [](PostagemItem& p, LeiturasPostagem&) {
             // The double base needs the internal rate. The accepted item has none, and a rate
             // difference of 6 is given.
             p.nota[u"FORMA_CALCULO_DIFAL"_s] = u"D"_s;
             p.item[u"DIFERENCIAL_ALIQUOTA"_s] = 6;
         },
         "Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota Interna", "", "DBEdit37",
         QMessageBox::Critical},
    };
    for (const auto& c : casos) {
        // The item and the readings are built anew for each row, so no adjustment reaches the next
        // one.
        PostagemItem p = ItemAceito();
        LeiturasPostagem l = LeiturasAceitas();
        c.ajuste(p, l);
        const ResultadoPostagem r = ExecutaPostagemItem(p, l);
        // Has to be fatal, because the checks below dereference the refusal.
        ASSERT_TRUE(r.recusa.has_value()) << c.passo << " " << c.inicio;
        // Shows that the intended step refused, and not an earlier one that the adjustment
        // happened to upset.
        EXPECT_EQ(r.passo, QString::fromLatin1(c.passo)) << c.inicio;
        if (*c.inicio) {
            // The texts have accented letters and need fromUtf8; the names of steps, pages and
            // controls are plain ASCII.
            EXPECT_TRUE(r.recusa->texto.startsWith(QString::fromUtf8(c.inicio))) << c.passo << ": " << r.recusa->texto.toStdString();
        } else {
            EXPECT_TRUE(r.recusa->texto.isEmpty()) << c.passo; // its routine told the user: a silent abort
        }
        EXPECT_EQ(r.recusa->aba, QString::fromLatin1(c.aba)) << c.passo;
        EXPECT_EQ(r.recusa->campo, QString::fromLatin1(c.campo)) << c.passo;
        EXPECT_EQ(r.recusa->tipo, c.tipo) << c.passo;
    }
}

// One run goes through all the steps, with readings that leave traces: some note their turn in
// ordem, others write or return a value that must turn up in the resulting item.
TEST(PostagemItemEntrada, AnAcceptedItemComesBackCompleted)
{
    PostagemItem p = ItemAceito();
    p.item[u"CODIGO_NATUREZA_OPERACAO"_s] = 1403; // the CFOP changed in this edit
    p.item[u"VALOR_ICMS_ST"_s] = 3;
    p.item[u"VALOR_ICMS_ST_RETIDO"_s] = 2;
    p.item[u"CODIGO_AGREGADO"_s] = 77;
    LeiturasPostagem l = LeiturasAceitas();
    l.categoria.RESSARCIMENTO_ST = 1; // the category refunds the ST: no ST check
    QStringList ordem;
    // Stands for a conversion of 12 stock units to one purchased unit, so the quantity of 5 must
    // come out as QUANTIDADE 60.
    l.quantidadeConvertida = [](const QVariant&, const QVariant& q, const QVariant&) { return q.toDouble() * 12; };
    l.bemPatrimonio = [&](PostagemItem&) { ordem << u"bem"_s; };
    l.valorUnitario = [&](PostagemItem& i) {
        ordem << u"valor"_s;
        // Written through the reference over the accepted 10. Finding 9.5 in the result proves
        // that a reading's own change is kept.
        i.item[u"VALOR_UNITARIO"_s] = 9.5;
    };
    l.verificaSituacao = [&](PostagemItem&) { ordem << u"situacao"_s; };
    // One answer fills two fields: the text goes to DESC_AGREGADO and the number to ID_AGREGADO.
    l.bemAgregado = [](const QVariant& codigo) {
        return std::optional(std::pair<QString, QVariant>(u"Trator "_s + codigo.toString(), 9077));
    };
    // Starts at a value that 3 + 2 cannot give, so the check for 5 also fails if the reading is
    // never called.
    double stDief = -1;
    l.operacaoStDief = [&](double valor, const QVariant&) {
        stDief = valor;
        return QVariant(u"DE"_s);
    };
    const ResultadoPostagem r = ExecutaPostagemItem(p, l);
    // The message is evaluated when the assertion fails, which is when recusa has a value to
    // dereference.
    ASSERT_FALSE(r.recusa) << r.recusa->texto.toStdString();
    EXPECT_FALSE(r.pulado);
    // The three readings receive the same item by reference, so a later one sees what an earlier
    // one wrote. Another order could change the result, not just the trace.
    EXPECT_EQ(ordem, QStringList({u"bem"_s, u"valor"_s, u"situacao"_s}));
    EXPECT_EQ(r.item[u"VALOR_UNITARIO"_s].toDouble(), 9.5);
    EXPECT_EQ(r.item[u"QUANTIDADE"_s].toDouble(), 60);
    EXPECT_EQ(r.item[u"NOME_ALMOXARIFADO"_s].toString(), u"Central"_s);
    EXPECT_EQ(r.item[u"DESC_AGREGADO"_s].toString(), u"Trator 77"_s);
    EXPECT_EQ(r.item[u"ID_AGREGADO"_s].toInt(), 9077);
    EXPECT_EQ(r.item[u"OPERACAO_ST_DIEF"_s].toString(), u"DE"_s);
    EXPECT_EQ(stDief, 5); // the ST and the retained ST
    EXPECT_TRUE(r.item[u"SEQUENCIAL_NOTA_SAIDA"_s].isNull());
    // The accepted item has no COFINS situation and no COFINS base; both are copied from PIS, 50
    // and 50. The rates come from the two ALIQUOTA_PERCENTUAL fields, 1.65 and 7.6.
    EXPECT_EQ(r.item[u"SITUACAO_TRIBUTARIA_COFINS"_s].toInt(), 50);
    EXPECT_EQ(r.item[u"ALIQUOTA_PIS"_s].toDouble(), 1.65);
    EXPECT_EQ(r.item[u"ALIQUOTA_COFINS"_s].toDouble(), 7.6);
    EXPECT_EQ(r.item[u"BASE_CALCULO_COFINS"_s].toDouble(), 50);
    EXPECT_EQ(r.item[u"VALOR_ORIGINAL_CIAP_BEM"_s].toDouble(), 0); // no CIAP
}

// The rows stand next to refusals and mark the border: a deferral of 100 passes where 100.01 is
// refused, and a quantity of 0 passes under two category flags.
TEST(PostagemItemEntrada, EdgesThatPass)
{
    const struct {
        const char* caso;
        Ajuste ajuste;
    } casos[] = {
        {"deferral of 100", [](PostagemItem& p, LeiturasPostagem&) { p.item[u"ICMS_DIFERIDO"_s] = 100; }},
        {"complement note without stock quantity",
         [](PostagemItem& p, LeiturasPostagem& l) {
             // Refused in an ordinary note; the category's complement flag lifts the check of the
             // stock quantity.
             p.item[u"QUANTIDADE_UND"_s] = 0;
             l.categoria.NOTA_COMPLEMENTO = 1;
         }},
        {"ICMS transfer without stock quantity",
         [](PostagemItem& p, LeiturasPostagem& l) {
             p.item[u"QUANTIDADE_UND"_s] = 0;
             l.categoria.NOTA_TRANSFERENCIA_ICMS = 1;
         }},
        {"48 CIAP instalments, original equal to base",
         [](PostagemItem& p, LeiturasPostagem&) {
             // With 48 instalments the original value may equal the base, 480 and 480. The next
             // test refuses the same amounts with 47.
             p.item[u"GERAR_CIAP_BEM"_s] = 1;
             p.controle_patrimonial = 1;
             p.vOperacaoControlePatrimonial = u"T"_s;
             p.item[u"NUMERO_PARCELA_CIAP_BEM"_s] = 48;
             p.item[u"VALOR_BASE_CIAP_BEM"_s] = 480;
             p.item[u"VALOR_ORIGINAL_CIAP_BEM"_s] = 480;
         }},
        {"boxes with the auxiliary quantity and no loose shipping",
         [](PostagemItem& p, LeiturasPostagem& l) {
             // The quantity of boxes is still missing. The row passes through the auxiliary
             // quantity together with a false from boletimComEmbarqueL.
             p.utilizaQuantidadeCaixa = 1;
             p.vInformarQtdeAuxMovEstoque = 1;
             l.boletimComEmbarqueL = [] { return false; };
         }},
        {"weight break of the bulletin's reason",
         [](PostagemItem& p, LeiturasPostagem& l) {
             // The same item as in the refusal with a bulletin, but the reading answers 1 instead
             // of 0.
             p.utilizaQuantidadeCaixa = 1;
             p.solicita_boletim_ocorrencia = 1;
             l.quebraPesoBoletim = [] { return std::optional<int>(1); };
         }},
        {"CFOP check skipped under the unattended import",
         [](PostagemItem& p, LeiturasPostagem& l) {
             p.importandoMultiCTe = true;
             // Set to refuse on purpose: the item can pass only if this answer does not count.
             l.cfopEntrada = [](PostagemItem&) { return std::optional(tulva::frame::Recusa{u"CFOP"_s}); };
         }},
        {"foreign note skips the Brazilian checks",
         [](PostagemItem& p, LeiturasPostagem& l) {
             // The deferral of 150 and the refusing CFOP reading would each stop a Brazilian note.
             // Another country leaves out both.
             p.nota[u"CODIGO_PAIS"_s] = 249;
             p.item[u"ICMS_DIFERIDO"_s] = 150;
             l.cfopEntrada = [](PostagemItem&) { return std::optional(tulva::frame::Recusa{u"CFOP"_s}); };
         }},
        {"lot added through the item window's own command",
         [](PostagemItem& p, LeiturasPostagem& l) {
             // The lots add up to 1 against a quantity of 5, which is a refusal unless
             // adicionaPeloItem is set.
             p.item[u"UTILIZA_LOTE_VALIDADE"_s] = u"S"_s;
             p.adicionaPeloItem = true;
             l.totalLote = [] { return 1.0; };
         }},
    };
    for (const auto& c : casos) {
        PostagemItem p = ItemAceito();
        LeiturasPostagem l = LeiturasAceitas();
        c.ajuste(p, l);
        const ResultadoPostagem r = ExecutaPostagemItem(p, l);
        EXPECT_FALSE(r.recusa) << c.caso << ": " << (r.recusa ? r.recusa->texto.toStdString() : "");
    }
}

// Under "T" with fewer than 48 instalments the original value must be larger than the base, so 480
// against 480 is refused.
TEST(PostagemItemEntrada, FortySevenCiapInstalmentsRefuseAndClearTheOriginal)
{
    PostagemItem p = ItemAceito();
    p.item[u"GERAR_CIAP_BEM"_s] = 1;
    p.controle_patrimonial = 1;
    p.vOperacaoControlePatrimonial = u"T"_s;
    p.item[u"NUMERO_PARCELA_CIAP_BEM"_s] = 47;
    p.item[u"VALOR_BASE_CIAP_BEM"_s] = 480;
    p.item[u"VALOR_ORIGINAL_CIAP_BEM"_s] = 480;
    const ResultadoPostagem r = ExecutaPostagemItem(p, LeiturasAceitas());
    ASSERT_TRUE(r.recusa);
    EXPECT_TRUE(r.recusa->texto.startsWith(u"O Valor Original do CIAP tem que ser maior"_s));
    // A refusal can carry field changes of its own in naRecusa, apart from the item of an accepted
    // post. Here the original value goes to 0, so the 480 does not stay for the next attempt.
    EXPECT_EQ(r.naRecusa.value(u"VALOR_ORIGINAL_CIAP_BEM"_s).toDouble(), 0);

    // "A" and "R" take the base as the CIAP original value.
    p.vOperacaoControlePatrimonial = u"A"_s;
    // Still 47 instalments. The 0 that "T" would refuse is replaced by the base of 480, and the
    // equal amounts are no obstacle under "A".
    p.item[u"VALOR_ORIGINAL_CIAP_BEM"_s] = 0;
    const ResultadoPostagem a = ExecutaPostagemItem(p, LeiturasAceitas());
    ASSERT_FALSE(a.recusa);
    EXPECT_EQ(a.item[u"VALOR_ORIGINAL_CIAP_BEM"_s].toDouble(), 480);
}

// A skipped run has no refusal either, so the caller must look at pulado to tell it from an item
// that was checked.
TEST(PostagemItemEntrada, SelectionChangesAndRowsWithoutMaterialSkipEveryCheck)
{
    // The tick is seen by comparison: item holds 1 while antigo still holds 0. Bulk marking and a
    // missing material skip the run without any such change.
    const struct {
        const char* caso;
        Ajuste ajuste;
    } casos[] = {
        {"tick", [](PostagemItem& p, LeiturasPostagem&) { p.item[u"SELECIONADO"_s] = 1; }},
        {"bulk marking", [](PostagemItem& p, LeiturasPostagem&) { p.vSelecao = true; }},
        {"no material", [](PostagemItem& p, LeiturasPostagem&) { p.item[u"CODIGO_MATERIAL"_s] = QVariant(); }},
    };
    for (const auto& c : casos) {
        PostagemItem p = ItemAceito();
        p.item[u"QUANTIDADE_UND"_s] = 0; // step 2 would refuse
        LeiturasPostagem l = LeiturasAceitas();
        // Set if the run gets as far as the BemPatrimonio step. Staying false shows that the run
        // ended early, and not merely that a refusal was dropped.
        bool bem = false;
        l.bemPatrimonio = [&](PostagemItem&) { bem = true; };
        c.ajuste(p, l);
        const ResultadoPostagem r = ExecutaPostagemItem(p, l);
        EXPECT_TRUE(r.pulado) << c.caso;
        EXPECT_FALSE(r.recusa) << c.caso;
        EXPECT_FALSE(bem) << c.caso;
    }
}

TEST(PostagemItemEntrada, TheUnattendedImportReceivesTheInconsistencyInsteadOfARefusal)
{
    PostagemItem p = ItemAceito();
    p.importandoMultiCTe = true;
    // The same value gives an ordinary Warning in the table of refusals. Here the refusal's text
    // is replaced by one general error.
    p.item[u"UF_DESEMBARACO"_s] = u"EX"_s;
    // Caught by hand and not with EXPECT_THROW, because the text of the error is part of the
    // check.
    try {
        ExecutaPostagemItem(p, LeiturasAceitas());
        // Leaves the test at once and throws no platform::Error, so the handler below cannot hide
        // it.
        FAIL() << "no raise";
    } catch (const tulva::platform::Error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), u"Multi CTe importado com inconsistências."_s);
    }
    // A lot that differs is recorded and the post goes on.
    p = ItemAceito();
    p.importandoMultiCTe = true;
    p.item[u"UTILIZA_LOTE_VALIDADE"_s] = u"S"_s;
    LeiturasPostagem l = LeiturasAceitas();
    l.totalLote = [] { return 1.0; };
    const ResultadoPostagem r = ExecutaPostagemItem(p, l);
    EXPECT_FALSE(r.recusa);
    // Lots of 1 against a quantity of 5 would refuse an attended post. This flag is the one trace
    // left of the difference, so the caller has to read it.
    EXPECT_TRUE(r.loteDivergenteMultiCTe);
}

// Taken literally, a converted 0 would post an item without stock. It counts as no conversion, and
// QUANTIDADE takes the purchased 5.
TEST(BeforePostItemEntrada, StockConversionOfZeroKeepsThePurchaseQuantity)
{
    PostagemItem p = ItemAceito();
    // Called directly, without the other steps, so the two readings of the accepted item are not
    // needed. BeforePostItemEntrada changes p in place.
    LeiturasPostagem l;
    l.quantidadeConvertida = [](const QVariant&, const QVariant&, const QVariant&) { return 0.0; };
    ResultadoPostagem r;
    EXPECT_FALSE(BeforePostItemEntrada(p, l, r));
    EXPECT_EQ(p.item[u"QUANTIDADE"_s].toDouble(), 5);
}

// A 1 in substituicao takes the credit and needs base, rate and value. A 0 takes none, and then an
// ST value is what brings in the format and the retained fields.
TEST(BeforePostItemEntrada, StRules)
{
    // Each {} is a null value, a field not filled. A row thus shows which single gap leads to the
    // refusal.
    const struct {
        const char* caso;
        int substituicao;
        QVariant base, aliquota, valor, formato, baseRetido, aliquotaRetido, valorRetido;
        const char* texto; // empty: accepted
        const char* campo;
        // VALOR_ICMS_ST after the call, checked on refused rows too, because p is changed before a
        // refusal is returned. Format 2 sets the 5 to 0 and then asks for the retained base;
        // format 1 leaves the 5. Both need the retained value.
        double valorStDepois;
    } casos[] = {
        {"credit without base", 1, 0, 18, 5, {}, {}, {}, {}, "Informe Base Calculo ICMS ST ", kCampoBaseIcmsSt, 5},
        {"credit without rate", 1, 100, QVariant(), 5, {}, {}, {}, {}, "Informe Aliquota ICMS ST ", kCampoAliquotaIcmsSt, 5},
        {"credit without value", 1, 100, 18, 0, {}, {}, {}, {}, "Informe Valor ICMS ST ", kCampoValorIcmsSt, 0},
        {"credit complete", 1, 100, 18, 5, 1, 7, 8, 9, "", "", 5},
        {"no credit, value without format", 0, 100, 18, 5, {}, {}, {}, {},
         "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é Obrigatório Informar o Formato!",
         kCampoFormatoIcmsSt, 5},
        {"no credit, format 2 zeroes the value and needs the retained base", 0, 100, 18, 5, 2, 0, 17, 3,
         "Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado", kCampoFormatoIcmsSt, 0},
        {"no credit, format 2 needs the retained value", 0, 100, 18, 5, 2, 50, 17, 0,
         "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o Formato, é Obrigatório Informar o valor",
         kCampoFormatoIcmsSt, 0},
        {"no credit, format 2 complete", 0, 100, 18, 5, 2, 50, 17, 3, "", "", 0},
        {"no credit, format 1 needs the retained value", 0, 0, 0, 5, 1, {}, {}, {},
         "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o Formato", kCampoFormatoIcmsSt, 5},
        {"no credit, no value", 0, 100, 18, QVariant(), {}, {}, {}, {}, "", "", 0},
    };
    for (const auto& c : casos) {
        PostagemItem p = ItemAceito();
        p.item[u"BASE_CALCULO_ICMS_ST"_s] = c.base;
        p.item[u"ALIQUOTA_ICMS_ST"_s] = c.aliquota;
        p.item[u"VALOR_ICMS_ST"_s] = c.valor;
        p.item[u"FORMATO_ICMS_ST_RETIDO"_s] = c.formato;
        p.item[u"BASE_CALCULO_ICMS_ST_RETIDO"_s] = c.baseRetido;
        p.item[u"ALIQUOTA_ICMS_ST_RETIDO"_s] = c.aliquotaRetido;
        p.item[u"VALOR_ICMS_ST_RETIDO"_s] = c.valorRetido;
        LeiturasPostagem l;
        const int st = c.substituicao;
        l.substituicaoTributaria = [st](const QVariant&) { return st; };
        ResultadoPostagem r;
        const auto recusa = BeforePostItemEntrada(p, l, r);
        if (*c.texto) {
            ASSERT_TRUE(recusa) << c.caso;
            EXPECT_TRUE(recusa->texto.startsWith(QString::fromUtf8(c.texto))) << c.caso << ": " << recusa->texto.toStdString();
            // All ST refusals open the same page, and the control tells them apart.
            EXPECT_EQ(recusa->aba, QString::fromLatin1(kAbaIcmsSt)) << c.caso;
            EXPECT_EQ(recusa->campo, QString::fromLatin1(c.campo)) << c.caso;
        } else {
            EXPECT_FALSE(recusa) << c.caso << ": " << (recusa ? recusa->texto.toStdString() : "");
        }
        EXPECT_EQ(p.item[u"VALOR_ICMS_ST"_s].toDouble(), c.valorStDepois) << c.caso;
        // With the credit taken, the retained fields do not apply: the complete row goes in with
        // format 1 and base 7 and must come out with null and 0. A refused row is left out, as the
        // clearing is promised for accepted items.
        if (st == 1 && !recusa) {
            EXPECT_TRUE(p.item[u"FORMATO_ICMS_ST_RETIDO"_s].isNull()) << c.caso;
            EXPECT_EQ(p.item[u"BASE_CALCULO_ICMS_ST_RETIDO"_s].toDouble(), 0) << c.caso;
        }
        // Without the credit the ordinary ST base is dropped, 100 becoming 0, and this holds for
        // refused rows too.
        if (st == 0) {
            EXPECT_EQ(p.item[u"BASE_CALCULO_ICMS_ST"_s].toDouble(), 0) << c.caso;
        }
    }
    // A category that refunds ST checks nothing of it.
    PostagemItem p = ItemAceito();
    p.item[u"VALOR_ICMS_ST"_s] = 5;
    LeiturasPostagem l;
    // In the table a value of 5 without a format is refused when the reading gives 0. The
    // category's flag must win over that reading.
    l.categoria.RESSARCIMENTO_ST = 1;
    l.substituicaoTributaria = [](const QVariant&) { return 0; };
    ResultadoPostagem r;
    EXPECT_FALSE(BeforePostItemEntrada(p, l, r));
}

TEST(ValidaAlmoxarifado, NameOrTheReasonTheStockRoomDoesNotSuit)
{
    // The numbers after the stock room read are its code, the company and the material. A
    // situation of 1 is active and gives the name; otherwise nome stays empty and recusa holds the
    // reason.
    EXPECT_EQ(ValidaAlmoxarifado(AlmoxarifadoLido{u"Central"_s, 1}, 3, 1, 1200).nome, u"Central"_s);
    const auto inativo = ValidaAlmoxarifado(AlmoxarifadoLido{u"Central"_s, 0}, 3, 1, 1200);
    EXPECT_TRUE(inativo.nome.isEmpty());
    ASSERT_TRUE(inativo.recusa);
    EXPECT_EQ(inativo.recusa->texto,
              u"Operação não permitida! Almoxarifado 3 desativado para o Material 1200! Verifique o cadastro de Materiais!"_s);
    // No row was read, which does not tell whether the company or the material failed to match, so
    // the text names both.
    const auto ausente = ValidaAlmoxarifado(std::nullopt, 3, 1, 1200);
    ASSERT_TRUE(ausente.recusa);
    EXPECT_EQ(ausente.recusa->texto, u"ATENÇÃO: O almoxarifado 3 não pertence a empresa 1, ou não pertence ao material "
                                     u"1200! Por favor, verifique! "_s);
}

TEST(Verifica_RateioItem, ExpectedValueAgainstTheDistribution)
{
    // 1.000,00 less a note-discount share of 50,00, freight 30,00, expenses 20,00, no ST, retained ST 5,00.
    RateioItem r;
    r.valorMercadoria = 1000;
    r.valorTotal = 1000;
    r.descontoNota = 50;
    r.valorFrete = 30;
    r.despesasAcessorias = 20;
    r.valorIcmsStRetido = 5;
    // This decides whether the item's own share, descontoNota, is taken off at all; with 0 here
    // the share is ignored.
    r.descontosNota = 50;
    r.totalProdutosMaisServicos = 1000;
    r.quantidadeConversao = 4;
    r.possuiLinhas = true;
    // 1000 - 50 + 30 + 20 + 5 = 1005. The retained ST counts because there is no ST value yet.
    EXPECT_DOUBLE_EQ(ValorEsperadoRateio(r), 1005);

    r.totalRateado = 1005;
    auto v = Verifica_RateioItem(r);
    EXPECT_TRUE(v.aceito);
    EXPECT_FALSE(v.mensagem);

    // One cent short is enough for a difference.
    r.totalRateado = 1004.99;
    v = Verifica_RateioItem(r);
    EXPECT_TRUE(v.aceito); // a warning, outside the XML-import dialog
    ASSERT_TRUE(v.mensagem);
    EXPECT_EQ(v.mensagem->texto, u"O total do rateio custo ( 1.004,99 ) não confere com o \nvalor da nota ( 1.005,00 ) !"_s);
    // The same cent now refuses and gives no message, so the caller must go by aceito and not wait
    // for a text.
    r.dialogoXmlAberto = true;
    v = Verifica_RateioItem(r);
    EXPECT_FALSE(v.aceito);
    EXPECT_FALSE(v.mensagem);

    // The ST value itself is never added; with an ST value the retained one is not either.
    r.dialogoXmlAberto = false;
    r.valorIcmsSt = 7;
    // 1000 - 50 + 30 + 20: the retained 5 has dropped out, and the 7 is not put in its place.
    EXPECT_DOUBLE_EQ(ValorEsperadoRateio(r), 1000);
    // A note without discounts distributes the whole value.
    r.descontosNota = 0;
    // 1000 + 30 + 20. descontoNota is still 50 in the data but no longer taken off.
    EXPECT_DOUBLE_EQ(ValorEsperadoRateio(r), 1050);

    // The maintenance-order quantity, once the values agree.
    r.totalRateado = 1050;
    r.exigeOsMntAplicacaoDireta = 1;
    // 3 against the item's quantidadeConversao of 4. The amounts agree at 1050, so the run gets as
    // far as this comparison.
    r.quantidadeOs = 3;
    v = Verifica_RateioItem(r);
    // Unlike a difference in value, a wrong quantity refuses outside the XML dialog too.
    EXPECT_FALSE(v.aceito);
    ASSERT_TRUE(v.mensagem);
    EXPECT_EQ(v.mensagem->texto, u"A quantidade ( 3 ) da ordem de serviço na distribuição não confere com a \nquantidade "
                                 u"do item ( 4 ) !"_s);
    // Situation "F" lifts the quantity check although 3 and 4 still differ. Back on "A", the
    // quantities have to be equal.
    r.situacaoNota = u"F"_s;
    EXPECT_TRUE(Verifica_RateioItem(r).aceito);
    r.situacaoNota = u"A"_s;
    r.quantidadeOs = 4;
    EXPECT_TRUE(Verifica_RateioItem(r).aceito);

    // An item without goods value warns with 0,00 and passes.
    RateioItem zero;
    // The amounts are left at their defaults, so 0 is expected against 12.50 distributed. Having
    // no goods value to share by must not end in an error or a refusal.
    zero.possuiLinhas = true;
    zero.totalRateado = 12.5;
    v = Verifica_RateioItem(zero);
    EXPECT_TRUE(v.aceito);
    ASSERT_TRUE(v.mensagem);
    EXPECT_EQ(v.mensagem->texto, u"O total do rateio custo ( 12,50 ) não confere com o \nvalor da nota ( 0,00 ) !"_s);
}

TEST(PesquisaItens, CodeAnywhereDescriptionFromTheStartAnyCase)
{
    // "127" starts the first code and also stands inside "5127"; the first match in list order
    // wins, so the answer is index 0.
    const std::vector<ItemPesquisado> itens = {
        {u"12701"_s, u"Caixa de papelão 20 kg"_s}, {u"12703"_s, u"Tempero para embutidos"_s}, {u"5127"_s, u"caixa térmica"_s}};
    // linha is the index in itens, or -1 for no match. A code that is no number, "abc", also asks
    // for the text to be cleared, while "999" is just not found. "papel" stands inside the first
    // description but not at its start, so it finds nothing; "caixa t" passes over that row and
    // reaches index 2. An unknown field or an empty text gives -1 and clears nothing.
    const struct {
        const char* campo;
        const char* texto;
        int linha;
        bool limpa;
    } casos[] = {
        {"Código", "12703", 1, false}, {"Código", "127", 0, false}, {"Código", "03", 1, false},
        {"Código", "999", -1, false},  {"Código", "abc", -1, true},  {"Descrição", "tEMP", 1, false},
        {"Descrição", "caixa t", 2, false}, {"Descrição", "papel", -1, false}, {"Outro", "127", -1, false},
        {"Código", "", -1, false},
    };
    for (const auto& c : casos) {
        const ResultadoPesquisa r = PesquisaItens(QString::fromUtf8(c.campo), QString::fromUtf8(c.texto), itens);
        EXPECT_EQ(r.linha, c.linha) << c.campo << " " << c.texto;
        EXPECT_EQ(r.limpaTexto, c.limpa) << c.campo << " " << c.texto;
    }
}

} // namespace
