// The modality dispatch as tables, without a window or a database: every bank's codes to their
// arrangement, a code a page does not list, the closing steps' favoured-party, payer and drawer
// defaults, and the Banco do Brasil items.
#include "payables/modality/DespachoModalidade.h"

#include <gtest/gtest.h>

#include <set>

using namespace tulva::payables::modality;
using namespace Qt::StringLiterals;
using enum Elemento;

namespace {

// The state MostraTabBanco leaves: the paying bank's page visible, every other page hidden.
EstadoTela TelaDoBanco(Pagina mostrada)
{
    // Only the page elements get an entry here; sub-pages, panels and fields stay absent from the
    // map. The dispatch thus starts from a screen that describes nothing but the pages, and the
    // readers below take an absent name as visible and enabled.
    EstadoTela t;
    for (Pagina p : PaginasComModalidade())
        t[NomeElemento(p, PaginaBanco)].visivel = p == mostrada;
    return t;
}

// The row carries just the columns the dispatch tests share, with FGTS off; the payable and the
// paying company keep their defaults until a test fills them. The layout matters for bank 237:
// "CNAB 240" opens the Bradesco240 page, while "CNAB 500" and the empty default both land on
// PAGFOR.
EntradaDespacho Entrada(int banco, const QString& mod, const QString& leiaute = {}, bool nova = false)
{
    EntradaDespacho e;
    e.linha = {{u"CODIGO_BANCO_MODALIDADE"_s, banco}, {u"MODALIDADE_PAGAMENTO"_s, mod}, {u"PAGAMENTO_FGTS"_s, 0}};
    e.leiautePagfor = leiaute;
    e.novaLinha = nova;
    e.tela = TelaDoBanco(PaginaDoBanco(banco, leiaute));
    return e;
}

// An element without an entry counts as visible. A true result therefore also comes from an
// element the run never touched, while a false one needs an entry that says hidden, so
// EXPECT_FALSE is the stronger check of the two. Habilitado follows the same convention.
bool Visivel(const Arranjo& a, Pagina p, Elemento el)
{
    auto it = a.estadoFinal.constFind(NomeElemento(p, el));
    return it == a.estadoFinal.constEnd() || it->visivel;
}
bool Habilitado(const Arranjo& a, Pagina p, Elemento el)
{
    auto it = a.estadoFinal.constFind(NomeElemento(p, el));
    return it == a.estadoFinal.constEnd() || it->habilitado;
}
// Gives nullopt in two cases: the element has no entry, or it has one without a caption.
std::optional<QString> Legenda(const Arranjo& a, Pagina p, Elemento el)
{
    auto it = a.estadoFinal.constFind(NomeElemento(p, el));
    return it == a.estadoFinal.constEnd() ? std::nullopt : it->legenda;
}
// Tells just whether the call was requested; order and repetition go unnoticed. Where these matter
// the whole chamadas vector has to be compared, as the test of the view banks does.
bool Chama(const Arranjo& a, Chamada c) { return std::find(a.chamadas.begin(), a.chamadas.end(), c) != a.chamadas.end(); }
// The last value written into a column by the run (nullopt: none).
std::optional<QVariant> Escrito(const Arranjo& a, const char* coluna)
{
    // The loop goes on after a match, since a run may write a column twice, for instance the
    // supplier's name first and an empty text later. The optional separates a column never written
    // from one written as a null QVariant, which gives an engaged optional.
    std::optional<QVariant> v;
    for (const Escrita& e : a.escritas)
        if (e.coluna == QLatin1String(coluna)) v = e.valor;
    return v;
}
// The last state the run gave an item of a group.
std::optional<bool> Item(const Arranjo& a, Pagina p, Elemento grupo, int indice)
{
    // Stays empty until a matching entry is met. An empty optional equals neither true nor false,
    // so even a comparison with false fails when the run said nothing about the item; no default
    // covers for a missing write here.
    std::optional<bool> r;
    for (const EstadoItem& i : a.itens)
        if (i.grupo == NomeElemento(p, grupo) && i.indice == indice) r = i.habilitado;
    return r;
}

// One listed code: the sub-page shown and active, the others of its set hidden, the name and
// CNPJ panels, the grid.
struct Caso {
    Pagina pagina;
    std::vector<const char*> codigos;
    Elemento mostrada;
    // Lists the sub-pages the run must hide. The Itaú tax rows omit SubCC, because that page
    // leaves the account credit as it was.
    std::vector<Elemento> escondidas;
    // Without a value the panel is not checked, as in the PAGFOR rows. This differs from false,
    // which demands a hidden panel.
    std::optional<bool> nome, cnpj;
    // Compared in every row, so the default also asserts that the grid is not requested.
    bool grade = false;
    const char* rotuloExercicio = nullptr;
};

// Bank 237 has two pages, so the bank number alone cannot pick one; the layout text completes the
// key.
QString Leiaute(Pagina p) { return p == Pagina::Bradesco240 ? u"CNAB 240"_s : p == Pagina::BradescoPagfor ? u"CNAB 500"_s : QString(); }

const std::vector<Caso> kCasos = [] {
    using enum Pagina;
    // The PIX codes "45" and "47" have no row: they show a sub-page without making it active,
    // which the loop over this table would reject. The "11" rows hold for PAGAMENTO_FGTS at 0; at
    // Banco do Brasil and Real a value of 1 also shows SubTRIB and would break them.
    std::vector<Caso> c = {
        // Banco do Brasil
        {Brasil, {"01", "02", "03", "04", "05", "10"}, SubCC, {SubTIT, SubTRIB}, true, true},
        {Brasil, {"30", "31"}, SubTIT, {SubCC, SubTRIB}, true, true, true},
        {Brasil, {"11"}, SubTIT, {SubCC, SubTRIB}, true, false, true},
        {Brasil, {"16"}, SubTRIB, {SubCC, SubTIT}, false, false, false, "Exercício (DDMMAAAA)"},
        {Brasil, {"17", "18", "22", "23", "24"}, SubTRIB, {SubCC, SubTIT}, false, false, false, "Exercício (MMAAAA)"},
        {Brasil, {"21"}, SubTRIB, {SubCC, SubTIT}, false, false, false, "Exercício (MMAAAA) / N° Parcela"},
        // Santander
        {Santander, {"01", "03", "05", "10", "20", "35"}, SubCC, {SubTIT, SubTRIB, SubIPVA, SubCTB}, true, true},
        {Santander, {"11"}, SubCTB, {SubCC, SubTIT, SubTRIB, SubIPVA}, true, true, true},
        {Santander, {"16", "18"}, SubTRIB, {SubCC, SubTIT, SubIPVA, SubCTB}, false, false, false, "Exercício (\"DDMMAAAA\")"},
        {Santander, {"17", "22", "23", "24"}, SubTRIB, {SubCC, SubTIT, SubIPVA, SubCTB}, false, false, false, "Exercício (\"MMAAAA\")"},
        {Santander, {"25", "26", "27"}, SubIPVA, {SubCC, SubTIT, SubTRIB, SubCTB}, false, false},
        {Santander, {"30", "31"}, SubTIT, {SubCC, SubTRIB, SubIPVA, SubCTB}, true, true, true},
        // Banco Real
        {Real, {"01", "02", "03", "10", "20", "41", "43"}, SubCC, {SubTIT, SubTRIB, SubIPVA}, true, true},
        {Real, {"11"}, SubTIT, {SubCC, SubTRIB, SubIPVA}, true, false, true},
        {Real, {"16", "18"}, SubTRIB, {SubCC, SubTIT, SubIPVA}, false, false, false, "Exercício (\"DDMMAAAA\")"},
        {Real, {"17", "22", "23", "24"}, SubTRIB, {SubCC, SubTIT, SubIPVA}, false, false, false, "Exercício (\"MMAAAA\")"},
        {Real, {"19"}, SubTRIB, {SubCC, SubTIT, SubIPVA}, false, false},
        {Real, {"25", "26", "27"}, SubIPVA, {SubCC, SubTIT, SubTRIB}, false, false},
        {Real, {"30", "31"}, SubTIT, {SubCC, SubTRIB, SubIPVA}, true, true, true},
        // Itaú
        {Itau, {"01", "02", "03", "05", "06", "07", "10", "41", "43", "60"}, SubCC, {SubTIT, SubTRIB, SubIPVA, SubPIX}, true, true},
        {Itau, {"13", "19", "28", "30", "31"}, SubTIT, {SubCC, SubTRIB, SubIPVA, SubPIX}, true, true, true},
        {Itau, {"16", "18"}, SubTRIB, {SubTIT, SubIPVA, SubPIX}, true, false, false, "Exercício (DDMMAAAA)"},
        {Itau, {"17", "22"}, SubTRIB, {SubTIT, SubIPVA, SubPIX}, true, false, false, "Exercício (MMAAAA)"},
        {Itau, {"25", "27"}, SubIPVA, {SubCC, SubTIT, SubTRIB, SubPIX}, true, false},
        // Bradesco CNAB 240
        {Bradesco240, {"01", "02", "03", "04", "05", "10", "41", "43"}, SubCC, {SubTIT, SubTRIB, SubIPVA, SubCTB, SubPIX}, true, true},
        {Bradesco240, {"11"}, SubCTB, {SubCC, SubTIT, SubTRIB, SubIPVA, SubPIX}, true, true},
        {Bradesco240, {"19", "30", "31"}, SubTIT, {SubCC, SubTRIB, SubIPVA, SubCTB, SubPIX}, true, true, true},
        {Bradesco240, {"16", "18"}, SubTRIB, {SubCC, SubTIT, SubIPVA, SubCTB, SubPIX}, true, false, false, "Exercício (DDMMAAAA)"},
        {Bradesco240, {"17", "22"}, SubTRIB, {SubCC, SubTIT, SubIPVA, SubCTB, SubPIX}, true, false, false, "Exercício (MMAAAA)"},
        {Bradesco240, {"25", "27"}, SubIPVA, {SubCC, SubTIT, SubTRIB, SubCTB, SubPIX}, true, false},
        // Unibanco
        {Unibanco, {"01", "02", "03", "04"}, SubCC, {SubTIT, SubTRIB}, true, true},
        {Unibanco, {"30", "31"}, SubTIT, {SubCC, SubTRIB}, true, true, true},
        {Unibanco, {"05", "06"}, SubTRIB, {SubCC, SubTIT}, true, false, false, "Exercício (AAAAMMDD)"},
        {Unibanco, {"07"}, SubTRIB, {SubCC, SubTIT}, true, false, false, "Exercício (AAAAMM)"},
        // CitiBank
        {Citibank, {"071", "072", "073", "083"}, SubCC, {SubTIT}, true, true},
        {Citibank, {"081"}, SubTIT, {SubCC}, true, true, true},
        // Bradesco PAGFOR
        {BradescoPagfor, {"01", "05"}, PagforCC, {PagforDOC, PagforTIT, PagforCheque, PagforDDA}},
        {BradescoPagfor, {"03", "07", "08"}, PagforDOC, {PagforCC, PagforTIT, PagforCheque, PagforDDA}},
        {BradescoPagfor, {"31"}, PagforTIT, {PagforCC, PagforDOC, PagforCheque, PagforDDA}},
        {BradescoPagfor, {"02"}, PagforCheque, {PagforCC, PagforDOC, PagforTIT, PagforDDA}},
        {BradescoPagfor, {"30"}, PagforDDA, {PagforCC, PagforDOC, PagforTIT, PagforCheque}},
    };
    return c;
}();

// Runs the dispatch once for each code on a fresh input, so no state passes from one code to the
// next. BancoDaPagina and Leiaute turn the page into the key that Entrada needs, and the
// comparison of a.pagina closes the circle: from page to bank and layout, and back to the same
// page.
TEST(DespachoModalidade, EveryListedCodeShowsItsSubPageWithItsPanels)
{
    for (const Caso& c : kCasos) {
        for (const char* mod : c.codigos) {
            SCOPED_TRACE(LegendaPagina(c.pagina).toStdString() + " " + mod);
            // Every sub-page starts visible, so that each hidden one was hidden by this run.
            const Arranjo a = MostraFormaLancamento(Entrada(BancoDaPagina(c.pagina), QString::fromLatin1(mod), Leiaute(c.pagina)));
            EXPECT_TRUE(a.listado);
            EXPECT_EQ(a.pagina, c.pagina);
            // This check proves that the sub-page was chosen, since Visivel alone would also
            // accept one the run never touched. For Santander "11" the active name must be that of
            // SubCTB.
            EXPECT_EQ(a.subPaginaAtiva, NomeElemento(c.pagina, c.mostrada));
            EXPECT_TRUE(Visivel(a, c.pagina, c.mostrada));
            for (Elemento e : c.escondidas)
                EXPECT_FALSE(Visivel(a, c.pagina, e)) << NomeElemento(c.pagina, e).toStdString();
            if (c.nome) { EXPECT_EQ(Visivel(a, c.pagina, PainelNome), *c.nome); }
            if (c.cnpj) { EXPECT_EQ(Visivel(a, c.pagina, PainelCnpj), *c.cnpj); }
            // Checked in both directions. Code "11" shows why the flag is needed beside the
            // sub-page: it asks for the grid on Santander's SubCTB but not on Bradesco 240's.
            EXPECT_EQ(Chama(a, Chamada::MontaGridCamposBoleto), c.grade);
            // The captions carry accented letters, so their literals are read as UTF-8; the codes
            // are plain digits, for which fromLatin1 is enough.
            if (c.rotuloExercicio) { EXPECT_EQ(Legenda(a, c.pagina, RotuloExercicio), QString::fromUtf8(c.rotuloExercicio)); }
        }
    }
}

// An unlisted code must leave the sub-pages alone in three ways: the final state, the list of
// changes and the active name. The screen then goes on showing what the earlier run left.
TEST(DespachoModalidade, ACodeThePageDoesNotListLeavesItsSubPagesAsTheyWere)
{
    using enum Pagina;
    // A state an earlier run left: the títulos sub-page shown, the others hidden.
    for (Pagina p : {Brasil, Santander, Real, Itau, Bradesco240, Unibanco, Citibank, BradescoPagfor}) {
        SCOPED_TRACE(NomeElemento(p, PaginaBanco).toStdString());
        // The table has "20" at Santander and Real but not at Bradesco 240, so a lookup that
        // ignored the page would wrongly accept it. "99" is in no row at all.
        const char* codigo = p == Bradesco240 ? "20" : "99";
        EntradaDespacho e = Entrada(BancoDaPagina(p), QString::fromLatin1(codigo), Leiaute(p));
        std::vector<QString> subs;
        // An element the page does not have gets an empty name, so one list of sub-pages serves
        // all the pages. SubPIX is left out, since the opening steps hide Bradesco 240's even when
        // another bank pays.
        for (Elemento s : {SubCC, SubTIT, SubTRIB, SubIPVA, SubCTB, PagforCC, PagforDOC, PagforTIT, PagforCheque, PagforDDA})
            if (!NomeElemento(p, s).isEmpty()) {
                subs.push_back(NomeElemento(p, s));
                // The títulos sub-page is seeded visible and the others hidden, so the comparison
                // below catches a wrong hide as well as a wrong show.
                e.tela[subs.back()].visivel = s == SubTIT || s == PagforTIT;
            }
        const Arranjo a = MostraFormaLancamento(e);
        EXPECT_FALSE(a.listado);
        EXPECT_TRUE(a.subPaginaAtiva.isEmpty());
        EXPECT_FALSE(Chama(a, Chamada::MontaGridCamposBoleto));
        for (const QString& s : subs)
            EXPECT_EQ(a.estadoFinal.value(s).visivel, e.tela.value(s).visivel) << s.toStdString();
        // Equal end states could still cover a change and its undoing, so the changes are walked
        // as well: one that shows a sub-page fails here even if a later one reverses it. Changes
        // to other elements are let through.
        for (const Mudanca& m : a.mudancas)
            EXPECT_TRUE(std::find(subs.begin(), subs.end(), m.nome) == subs.end() || !m.visivel) << m.nome.toStdString();
    }
}

TEST(DespachoModalidade, HsbcAndTheViewBanksLeaveTheirPagesToOthers)
{
    // HSBC: nothing on its page; a bank without a page: nothing at all; the four view banks:
    // their own arrangement at its place.
    const Arranjo hsbc = MostraFormaLancamento(Entrada(399, u"01"_s));
    // Matches on the end of the element name, so no list of HSBC elements has to be kept. Changes
    // to other pages are allowed, because the opening steps still touch them.
    for (const Mudanca& m : hsbc.mudancas)
        EXPECT_FALSE(m.nome.endsWith(u"HSBC"_s)) << m.nome.toStdString();
    EXPECT_TRUE(hsbc.chamadas.empty());
    EXPECT_TRUE(MostraFormaLancamento(Entrada(104, u"01"_s)).chamadas.empty());
    const std::pair<int, Chamada> vistas[] = {{41, Chamada::ArranjoBanrisul}, {422, Chamada::ArranjoSafra},
                                              {637, Chamada::ArranjoSofisa}, {756, Chamada::ArranjoSicoob}};
    for (auto [banco, chamada] : vistas) {
        const Arranjo a = MostraFormaLancamento(Entrada(banco, u"01"_s));
        // The whole vector is compared, so the bank's own arrangement must be the one call made; a
        // grid request beside it would fail too.
        EXPECT_EQ(a.chamadas, std::vector<Chamada>{chamada}) << banco;
        EXPECT_TRUE(a.subPaginaAtiva.isEmpty());
    }
    // The opening steps run for every bank.
    for (int banco : {1, 399, 104}) {
        const Arranjo a = MostraFormaLancamento(Entrada(banco, u"01"_s));
        // Both elements belong to pages that none of these three banks uses. As an absent entry
        // reads as visible, finding them hidden proves that the opening steps wrote them.
        EXPECT_FALSE(Visivel(a, Pagina::Bradesco240, SubPIX));
        EXPECT_FALSE(Visivel(a, Pagina::Santander, PainelObservacao));
    }
}

// The FGTS mark switches between two arrangements of the same code. At 0 the bill stands alone and
// the service type becomes "98"; at 1 the tax page appears beside it with its FGTS panel and no
// service type is written. The títulos sub-page stays the active one.
TEST(DespachoModalidade, BillsWithBarcodeShowTheTaxPageOnlyForFgts)
{
    for (Pagina p : {Pagina::Brasil, Pagina::Real}) {
        SCOPED_TRACE(NomeElemento(p, PaginaBanco).toStdString());
        EntradaDespacho e = Entrada(BancoDaPagina(p), u"11"_s);
        Arranjo sem = MostraFormaLancamento(e);
        EXPECT_FALSE(Visivel(sem, p, SubTRIB));
        EXPECT_EQ(Escrito(sem, "FINALIDADE_DOC"), QVariant(u"98"_s));
        EXPECT_FALSE(Visivel(sem, p, PainelFgts));
        EXPECT_TRUE(Visivel(sem, p, MarcaFgts));
        e.linha[u"PAGAMENTO_FGTS"_s] = 1;
        Arranjo com = MostraFormaLancamento(e);
        EXPECT_TRUE(Visivel(com, p, SubTRIB));
        EXPECT_EQ(com.subPaginaAtiva, NomeElemento(p, SubTIT));
        // Tests that the optional is empty, that is, that the run wrote nothing to the column. A
        // null written there would be an engaged optional and would fail.
        EXPECT_FALSE(Escrito(com, "FINALIDADE_DOC"));
        EXPECT_TRUE(Visivel(com, p, PainelFgts));
        // The tax page is now in view, so the panels FGTS does not use must be hidden explicitly;
        // one merely left alone would read as visible.
        for (Elemento t : {PainelExercicio, PainelOutrasEntidades, PainelReceitaBruta, PainelParcela})
            EXPECT_FALSE(Visivel(com, p, t));
        // The mark is offered only with the bills.
        EXPECT_FALSE(Visivel(MostraFormaLancamento(Entrada(BancoDaPagina(p), u"01"_s)), p, MarcaFgts));
    }
}

// These rules follow the code and not the sub-page it opens. That is why "99", which opens none,
// has a row as well: it must find everything open.
TEST(DespachoModalidade, TheRulesForEveryCodeOfBancoDoBrasilAndReal)
{
    using enum Pagina;
    // Each flag is the state expected after a run with mod. "02" keeps the supplier's bank open
    // and closes the four branch and account fields, and "10" closes the bank as well. "05" shuts
    // the first service item, "30" the títulos service group, and "04" hides the service panel.
    struct R { const char* mod; bool banco, conta, primeiroServico, servicoTit, painelServico; };
    for (const R& r : {R{"01", true, true, true, true, true}, R{"02", true, false, true, true, true}, R{"04", true, true, true, true, false},
                       R{"05", true, true, false, true, true}, R{"10", false, false, true, true, true}, R{"30", true, true, true, false, true},
                       R{"99", true, true, true, true, true}}) {
        SCOPED_TRACE(r.mod);
        const Arranjo a = MostraFormaLancamento(Entrada(1, QString::fromLatin1(r.mod)));
        EXPECT_EQ(Habilitado(a, Brasil, EditBancoFornecedor), r.banco);
        for (Elemento e : {EditAgencia, EditDigitoAgencia, EditConta, EditDigitoConta})
            EXPECT_EQ(Habilitado(a, Brasil, e), r.conta);
        // The run has to state this item for each code tested, "99" included, since one left
        // unsaid yields an empty optional and not true.
        EXPECT_EQ(Item(a, Brasil, GrupoTipoServicoCC, 0), r.primeiroServico);
        EXPECT_EQ(Habilitado(a, Brasil, GrupoTipoServicoTIT), r.servicoTit);
        EXPECT_EQ(Visivel(a, Brasil, PainelTipoServicoCC), r.painelServico);
    }
    // Real: the IPVA instalment only off DPVAT; the supplier bank off own-bank credit.
    EXPECT_FALSE(Visivel(MostraFormaLancamento(Entrada(356, u"27"_s)), Real, PainelParcelaIpva));
    EXPECT_TRUE(Visivel(MostraFormaLancamento(Entrada(356, u"25"_s)), Real, PainelParcelaIpva));
    EXPECT_FALSE(Habilitado(MostraFormaLancamento(Entrada(356, u"01"_s)), Real, BotaoBancoFornecedor));
    EXPECT_FALSE(Habilitado(MostraFormaLancamento(Entrada(356, u"10"_s)), Real, EditConta));
    const Arranjo r17 = MostraFormaLancamento(Entrada(356, u"17"_s));
    EXPECT_FALSE(Habilitado(r17, Real, EditReferencia));
    EXPECT_TRUE(Visivel(r17, Real, PainelTipoServicoTrib));
    EXPECT_FALSE(Visivel(r17, Real, PainelReceitaBruta));
}

TEST(DespachoModalidade, SantanderCaptionsItsSubPagesWithTheChosenModality)
{
    EntradaDespacho e = Entrada(33, u"16"_s);
    e.linha[u"DESCRICAO_MODALIDADE"_s] = u"Tributo - DARF Normal"_s;
    Arranjo a = MostraFormaLancamento(e);
    EXPECT_EQ(a.paginaAtiva, NomeElemento(Pagina::Santander, PaginaBanco));
    // With no list text the caption joins the sub-page's own title and the stored description with
    // " - ". The description holds the same separator, so it occurs twice in the result.
    EXPECT_EQ(Legenda(a, Pagina::Santander, SubTRIB), u"Tributos e Impostos SEM código de barras - Tributo - DARF Normal"_s);
    EXPECT_TRUE(Habilitado(a, Pagina::Santander, EditReferencia));
    // The list's text, when it shows one, comes before the stored description.
    e.linha[u"MODALIDADE_PAGAMENTO"_s] = u"03"_s;
    // DESCRICAO_MODALIDADE still holds the DARF text, so the caption reveals which source wins.
    // For "03" the list text stands alone, without a title before it.
    e.textoListaSantander = u"Transferências para outros bancos (DOC, TED CIP e TED STR)"_s;
    a = MostraFormaLancamento(e);
    EXPECT_EQ(Legenda(a, Pagina::Santander, SubCC), e.textoListaSantander);
    EXPECT_TRUE(Visivel(a, Pagina::Santander, PainelTipoConta));
    EXPECT_TRUE(Visivel(a, Pagina::Santander, PainelCompensacao));
    EXPECT_TRUE(Visivel(a, Pagina::Santander, PainelObservacao));
    // "35" keeps the observation panel hidden; "01" hides the account type and clearing house.
    EXPECT_FALSE(Visivel(MostraFormaLancamento(Entrada(33, u"35"_s)), Pagina::Santander, PainelObservacao));
    a = MostraFormaLancamento(Entrada(33, u"01"_s));
    EXPECT_FALSE(Visivel(a, Pagina::Santander, PainelTipoConta));
    EXPECT_FALSE(Habilitado(a, Pagina::Santander, EditBancoFornecedor));
    // The CTB sub-page: the barcode typed, "98".
    a = MostraFormaLancamento(Entrada(33, u"11"_s));
    // Bradesco 240's "11", the other code in the table that opens a CTB sub-page, must give the
    // same mode.
    EXPECT_EQ(a.modoContasTributos, u"B"_s);
    EXPECT_EQ(Escrito(a, "FINALIDADE_DOC"), QVariant(u"98"_s));
    // A payable with a payee keeps the supplier bank closed.
    e = Entrada(33, u"03"_s);
    // The payable is empty at this point, and a missing CODIGO_FAVORECIDO counts as no payee.
    // Setting it to 12 is the single difference between the two runs, so the payee alone closes
    // the button.
    EXPECT_TRUE(Habilitado(MostraFormaLancamento(e), Pagina::Santander, BotaoBancoFornecedor));
    e.titulo[u"CODIGO_FAVORECIDO"_s] = 12;
    EXPECT_FALSE(Habilitado(MostraFormaLancamento(e), Pagina::Santander, BotaoBancoFornecedor));
}

TEST(DespachoModalidade, ItauAndBradescoTaxPanelsAndPix)
{
    for (Pagina p : {Pagina::Itau, Pagina::Bradesco240}) {
        SCOPED_TRACE(NomeElemento(p, PaginaBanco).toStdString());
        const int banco = BancoDaPagina(p);
        const QString l = Leiaute(p);
        Arranjo a = MostraFormaLancamento(Entrada(banco, u"22"_s, l));
        for (Elemento e : {PainelExercicio, PainelParcela, PainelInscricaoEstadual, PainelDividaAtiva, PainelHonorario, PainelTipoServicoTrib})
            EXPECT_TRUE(Visivel(a, p, e));
        for (Elemento e : {PainelReceitaBruta, PainelOutrasEntidades, PainelCodigoPagamento, PainelReferencia})
            EXPECT_FALSE(Visivel(a, p, e));
        a = MostraFormaLancamento(Entrada(banco, u"16"_s, l));
        // The same page serves one code after another, so each code has to set both what it shows
        // and what it hides. "16" needs the payment code and other entities panels that "22"
        // hides, and must hide the PainelHonorario that "22" shows.
        EXPECT_TRUE(Visivel(a, p, PainelCodigoPagamento));
        EXPECT_TRUE(Visivel(a, p, PainelOutrasEntidades));
        EXPECT_FALSE(Visivel(a, p, PainelHonorario));
        // PIX by key, by QR code: the sub-page visible, the other field closed, the service type set.
        const QString servico = p == Pagina::Itau ? u"20"_s : u"01"_s;
        for (const char* mod : {"45", "47"}) {
            // Turns the code into the side expected open: "47" leaves MemoQrCode open and closes
            // the key memo and the key type group, "45" does the reverse. The service type is the
            // same for both codes and differs by bank, "20" at Itaú and "01" at Bradesco.
            const bool qr = QLatin1String(mod) == QLatin1String("47");
            a = MostraFormaLancamento(Entrada(banco, QString::fromLatin1(mod), l));
            EXPECT_TRUE(Visivel(a, p, SubPIX)) << mod;
            // PIX departs from the table's pairing of shown and active: the sub-page is visible,
            // yet no name is given as active. Whoever uses subPaginaAtiva must accept an empty
            // text with a sub-page in view.
            EXPECT_TRUE(a.subPaginaAtiva.isEmpty()) << mod;
            EXPECT_FALSE(Visivel(a, p, SubTIT));
            EXPECT_EQ(Habilitado(a, p, MemoQrCode), qr);
            EXPECT_EQ(Habilitado(a, p, MemoChave), !qr);
            EXPECT_EQ(Habilitado(a, p, GrupoTipoChave), !qr);
            EXPECT_EQ(Escrito(a, "FINALIDADE_DOC"), QVariant(servico));
        }
        // Account fields closed for a cheque and a payment order.
        EXPECT_FALSE(Habilitado(MostraFormaLancamento(Entrada(banco, u"10"_s, l)), p, RotuloAgencia));
        EXPECT_TRUE(Habilitado(MostraFormaLancamento(Entrada(banco, u"01"_s, l)), p, EditDigitoConta));
    }
    // Itaú keeps the account credit's state on a tax row; Bradesco hides it.
    EntradaDespacho e = Entrada(341, u"16"_s);
    // Seeds an explicit visible entry, which a run that hides the sub-page would flip. For
    // Bradesco 240 the table lists SubCC among the sub-pages "16" hides.
    e.tela[NomeElemento(Pagina::Itau, SubCC)].visivel = true;
    EXPECT_TRUE(Visivel(MostraFormaLancamento(e), Pagina::Itau, SubCC));
    // The payer panel shows for the títulos, not for the bills.
    EXPECT_TRUE(Visivel(MostraFormaLancamento(Entrada(341, u"30"_s)), Pagina::Itau, PainelPagador));
    // "13" opens the same SubTIT sub-page as "30", so the payer panel depends on the code and not
    // on the sub-page.
    EXPECT_FALSE(Visivel(MostraFormaLancamento(Entrada(341, u"13"_s)), Pagina::Itau, PainelPagador));
    EXPECT_EQ(MostraFormaLancamento(Entrada(237, u"11"_s, u"CNAB 240"_s)).modoContasTributos, u"B"_s);
}

TEST(DespachoModalidade, ServiceTypeItemsFollowTheirSets)
{
    struct R { Pagina p; const char* mod; int item; bool habilitado; };
    using enum Pagina;
    // The account credit group's items are stated also for codes that open another sub-page: Itaú
    // "13" opens SubTIT and still enables item 8 here. The sets differ by page, as "06" opens item
    // 2 at Itaú and closes it at Bradesco 240.
    for (const R& r : {R{Itau, "06", 2, true}, R{Itau, "06", 0, false}, R{Itau, "60", 4, true}, R{Itau, "29", 3, true},
                       R{Itau, "13", 8, true}, R{Itau, "16", 8, false},
                       R{Bradesco240, "04", 4, true}, R{Bradesco240, "06", 2, false}, R{Bradesco240, "06", 8, true},
                       R{Bradesco240, "30", 2, true}, R{Bradesco240, "28", 3, false}}) {
        const Arranjo a = MostraFormaLancamento(Entrada(BancoDaPagina(r.p), QString::fromLatin1(r.mod), Leiaute(r.p)));
        EXPECT_EQ(Item(a, r.p, GrupoTipoServicoCC, r.item), r.habilitado) << r.mod << " " << r.item;
    }
    // The títulos group: "20", "98", "22".
    const Arranjo b = MostraFormaLancamento(Entrada(237, u"13"_s, u"CNAB 240"_s));
    // Index 0 stands for "20", 1 for "98" and 2 for "22". The same code "13" closes "20" at
    // Bradesco 240 and opens it at Itaú, so a set cannot be shared between the two.
    EXPECT_EQ(Item(b, Bradesco240, GrupoTipoServicoTIT, 0), false);
    EXPECT_EQ(Item(b, Bradesco240, GrupoTipoServicoTIT, 1), true);
    const Arranjo i = MostraFormaLancamento(Entrada(341, u"13"_s));
    EXPECT_EQ(Item(i, Itau, GrupoTipoServicoTIT, 0), true);
    EXPECT_EQ(Item(i, Itau, GrupoTipoServicoTIT, 2), false);
    EXPECT_EQ(Item(MostraFormaLancamento(Entrada(341, u"28"_s)), Itau, GrupoTipoServicoTIT, 2), true);
}

TEST(DespachoModalidade, UnibancoCitibankAndPagfor)
{
    using enum Pagina;
    // Unibanco with no modality yet: the order and cheque items open, the others closed.
    Arranjo a = MostraFormaLancamento(Entrada(409, {}));
    // A missing modality is a case of its own, and the run must state these items for it. With
    // "01" the picture turns: item 3 is open and item 4 closed.
    EXPECT_EQ(Item(a, Unibanco, GrupoTipoServicoCC, 4), true);
    EXPECT_EQ(Item(a, Unibanco, GrupoTipoServicoCC, 5), true);
    EXPECT_EQ(Item(a, Unibanco, GrupoTipoServicoCC, 0), false);
    a = MostraFormaLancamento(Entrada(409, u"01"_s));
    EXPECT_EQ(Item(a, Unibanco, GrupoCompensacao, 2), true);
    EXPECT_EQ(Item(a, Unibanco, GrupoTipoServicoCC, 3), true);
    EXPECT_EQ(Item(a, Unibanco, GrupoTipoServicoCC, 4), false);
    a = MostraFormaLancamento(Entrada(409, u"07"_s));
    EXPECT_TRUE(Visivel(a, Unibanco, BotaoCodigoPagamento));
    EXPECT_TRUE(Visivel(a, Unibanco, PainelTipoDocumento));
    EXPECT_FALSE(Visivel(a, Unibanco, PainelReceitaBruta));
    // "05" and "07" share the tax sub-page but not its panels: gross revenue is hidden for "07",
    // the GPS code in this bank's list.
    EXPECT_TRUE(Visivel(MostraFormaLancamento(Entrada(409, u"05"_s)), Unibanco, PainelReceitaBruta));
    EXPECT_FALSE(Habilitado(MostraFormaLancamento(Entrada(409, u"05"_s)), Unibanco, EditReferencia));
    // CitiBank: the branch panel for the administrative cheque; the branch name refreshed while
    // the account credit shows.
    a = MostraFormaLancamento(Entrada(745, u"073"_s));
    EXPECT_TRUE(Visivel(a, Citibank, PainelFilial));
    EXPECT_TRUE(Chama(a, Chamada::FilialCitibank));
    a = MostraFormaLancamento(Entrada(745, u"081"_s));
    EXPECT_FALSE(Visivel(a, Citibank, PainelFilial));
    EXPECT_FALSE(Chama(a, Chamada::FilialCitibank));
    // PAGFOR: captions, a new row's defaults, the DDA boleto panel for another bank's boleto.
    a = MostraFormaLancamento(Entrada(237, u"07"_s, u"CNAB 500"_s, true));
    EXPECT_EQ(Legenda(a, BradescoPagfor, PagforDOC), u"TED CIP"_s);
    EXPECT_EQ(Escrito(a, "CAMPO_LIVRE"), QVariant(u"C"_s));
    // The same input with novaLinha false writes nothing to the column, so an edited row keeps
    // what it has stored.
    EXPECT_FALSE(Escrito(MostraFormaLancamento(Entrada(237, u"07"_s, u"CNAB 500"_s, false)), "CAMPO_LIVRE"));
    a = MostraFormaLancamento(Entrada(237, u"01"_s, {}, true));
    EXPECT_EQ(Escrito(a, "TIPO_DOCUMENTO"), QVariant(u"05"_s));
    EXPECT_EQ(Legenda(a, BradescoPagfor, PagforCC), u"Crédito em Conta Corrente"_s);
    // One row goes through three states of the supplier's bank: absent, 237 itself, and 341. The
    // panel shows for the last one alone; a missing bank must not be taken for a different one.
    EntradaDespacho dda = Entrada(237, u"30"_s, u"CNAB 500"_s);
    EXPECT_FALSE(Visivel(MostraFormaLancamento(dda), BradescoPagfor, PainelBoletoDda));
    dda.linha[u"CODIGO_BANCO_FORNECEDOR"_s] = 237;
    EXPECT_FALSE(Visivel(MostraFormaLancamento(dda), BradescoPagfor, PainelBoletoDda));
    dda.linha[u"CODIGO_BANCO_FORNECEDOR"_s] = 341;
    a = MostraFormaLancamento(dda);
    EXPECT_TRUE(Visivel(a, BradescoPagfor, PainelBoletoDda));
    EXPECT_EQ(Legenda(a, BradescoPagfor, PagforDDA), u"Rastreamento de Titulos (DDA)"_s);
}

// ---------------------------------------------------------------------------------------------
// The closing steps.

QVariantMap Fornecedor()
{
    // CODIGO_FAVORECIDO at 0 means that there is no separate payee, so the favoured party comes
    // from the supplier columns.
    return {{u"CODIGO_FAVORECIDO"_s, 0}, {u"RAZAO_SOCIAL_FORNECEDOR"_s, u"Açougue São João Ltda"_s},
            {u"TIPO_PESSOA_FORNECEDOR"_s, u"J"_s}, {u"CGC_FORNECEDOR"_s, u"11222333000181"_s}, {u"CODIGO_EMPRESA_LOCAL"_s, 1}};
}

TEST(DespachoModalidade, ANewRowTakesTheSupplierAndThePayingCompany)
{
    EntradaDespacho e = Entrada(1, u"01"_s, {}, true);
    e.titulo = Fornecedor();
    e.empresaLocal = EmpresaLocal{u"FRIGORIFICO TESTE"_s, u"J"_s, u"99888777000166"_s};
    // The run returns its writes as a list, and AplicaEscritas gives back a new map. e.linha
    // therefore still lacks the supplier's data when the second run starts, which the check of the
    // edited row depends on.
    const QVariantMap linha = AplicaEscritas(e.linha, MostraFormaLancamento(e).escritas);
    EXPECT_EQ(linha.value(u"RAZAO_SOCIAL_FAVORECIDO"_s), u"Açougue São João Ltda"_s);
    EXPECT_EQ(linha.value(u"TIPO_PESSOA_FAVORECIDO"_s), u"J"_s);
    EXPECT_EQ(linha.value(u"CNPJ_CPF_FAVORECIDO"_s), u"11222333000181"_s);
    // The drawer follows the favoured party, the payer is the company (the Itaú name panel counts
    // as visible whatever the bank).
    EXPECT_EQ(linha.value(u"RAZAO_SOCIAL_SACADOR"_s), u"Açougue São João Ltda"_s);
    EXPECT_EQ(linha.value(u"CNPJ_CPF_SACADOR"_s), u"11222333000181"_s);
    EXPECT_EQ(linha.value(u"TIPO_PESSOA_SACADOR"_s), u"J"_s);
    EXPECT_EQ(linha.value(u"RAZAO_SOCIAL_PAGADOR"_s), u"FRIGORIFICO TESTE"_s);
    EXPECT_EQ(linha.value(u"CNPJ_CPF_PAGADOR"_s), u"99888777000166"_s);

    // A row being edited keeps its favoured party; only the drawer and payer fill what is empty.
    e.novaLinha = false;
    // The company is still present, so a run that did not look at the column first would replace
    // this text with "FRIGORIFICO TESTE".
    e.linha[u"RAZAO_SOCIAL_PAGADOR"_s] = u"JA PREENCHIDO"_s;
    const QVariantMap editada = AplicaEscritas(e.linha, MostraFormaLancamento(e).escritas);
    // Asks for the key and not the value, because no write at all may happen here, not even an
    // empty text.
    EXPECT_FALSE(editada.contains(u"RAZAO_SOCIAL_FAVORECIDO"_s));
    EXPECT_EQ(editada.value(u"RAZAO_SOCIAL_PAGADOR"_s), u"JA PREENCHIDO"_s);
    EXPECT_TRUE(editada.contains(u"RAZAO_SOCIAL_SACADOR"_s));
    // Without the company the payer stays empty.
    e.empresaLocal.reset();
    // The payer filled in above must go too. Otherwise the column would come from the input row
    // and contains() would be true without any write.
    e.linha.remove(u"RAZAO_SOCIAL_PAGADOR"_s);
    EXPECT_FALSE(AplicaEscritas(e.linha, MostraFormaLancamento(e).escritas).contains(u"RAZAO_SOCIAL_PAGADOR"_s));
}

TEST(DespachoModalidade, APayeeReplacesTheSupplierOnANewRow)
{
    EntradaDespacho e = Entrada(33, u"03"_s, {}, true);
    e.titulo = Fornecedor();
    // insert() merges the maps: 55 overwrites the 0, and the supplier's columns stay. Both parties
    // are then present in one payable, and the payee's CNPJ/CPF is null while the supplier's is at
    // hand, so falling back to the wrong party would show.
    e.titulo.insert({{u"CODIGO_FAVORECIDO"_s, 55}, {u"RAZAO_FAVORECIDO"_s, u"JOSE DA SILVA"_s},
                     {u"TIPO_PESSOA_FAVORECIDO_CCE"_s, u"F"_s}, {u"CGC_FAVORECIDO"_s, QVariant()},
                     {u"CODIGO_BANCO_FAVORECIDO_CCE"_s, 341}, {u"AGENCIA_FAVORECIDO_CCE"_s, u"0500"_s},
                     {u"DIGITO_AGENCIA_CCE"_s, u"1"_s}, {u"CONTA_FAVORECIDO_CCE"_s, u"12345"_s},
                     {u"DIGITO_CONTA_FAVORECIDO_CCE"_s, u"6"_s}});
    const Arranjo a = MostraFormaLancamento(e);
    const QVariantMap linha = AplicaEscritas(e.linha, a.escritas);
    EXPECT_EQ(linha.value(u"RAZAO_SOCIAL_FAVORECIDO"_s), u"JOSE DA SILVA"_s);
    EXPECT_EQ(linha.value(u"TIPO_PESSOA_FAVORECIDO"_s), u"F"_s);
    // A payee without CNPJ/CPF gives an empty text, not the supplier's.
    EXPECT_EQ(linha.value(u"CNPJ_CPF_FAVORECIDO"_s), QString());
    // A payee also brings its bank details, copied from the _CCE columns to the _FORNECEDOR ones.
    // The branch stays a text, so the leading zero of "0500" survives.
    EXPECT_EQ(linha.value(u"CODIGO_BANCO_FORNECEDOR"_s), 341);
    EXPECT_EQ(linha.value(u"CODIGO_AGENCIA_FORNECEDOR"_s), u"0500"_s);
    EXPECT_EQ(linha.value(u"CONTA_CORRENTE_FORNECEDOR"_s), u"12345"_s);
    EXPECT_EQ(linha.value(u"DIGITO_CONTA_FORNECEDOR"_s), u"6"_s);
    EXPECT_FALSE(Habilitado(a, Pagina::Santander, EditBancoFornecedor));
    // Not on a row being edited.
    e.novaLinha = false;
    // The payee is still in the payable, so novaLinha alone stops the copy. Without that
    // condition, opening a row for editing would overwrite the account data stored in it.
    EXPECT_FALSE(AplicaEscritas(e.linha, MostraFormaLancamento(e).escritas).contains(u"CODIGO_BANCO_FORNECEDOR"_s));
}

TEST(DespachoModalidade, ClosingStepsEmptyWhatThePayingBanksPageHides)
{
    // Banco do Brasil GPS: the supplier's name written by the first step is emptied again, and
    // the CNPJ too (both panels hidden).
    EntradaDespacho e = Entrada(1, u"17"_s, {}, true);
    e.titulo = Fornecedor();
    // The order of the writes matters. For "17" the name is first taken from the supplier, then
    // copied to the drawer, then written empty; applied in that order, the row ends with an empty
    // name and a filled drawer. Emptying the name earlier would lose it for the drawer as well.
    QVariantMap linha = AplicaEscritas(e.linha, MostraFormaLancamento(e).escritas);
    EXPECT_EQ(linha.value(u"RAZAO_SOCIAL_FAVORECIDO"_s), QString());
    EXPECT_EQ(linha.value(u"CNPJ_CPF_FAVORECIDO"_s), QString());
    EXPECT_EQ(linha.value(u"TIPO_PESSOA_FAVORECIDO"_s), QString());
    // The drawer took the name before it was emptied.
    EXPECT_EQ(linha.value(u"RAZAO_SOCIAL_SACADOR"_s), u"Açougue São João Ltda"_s);

    // Bradesco CNAB 240 tax row: the name panel stays, the CNPJ panel goes, and the name is
    // emptied because that page's test reads the CNPJ panel.
    e = Entrada(237, u"16"_s, u"CNAB 240"_s, true);
    e.titulo = Fornecedor();
    const Arranjo b = MostraFormaLancamento(e);
    // Gives the next checks their point: the name is emptied although its own panel is in view.
    EXPECT_TRUE(Visivel(b, Pagina::Bradesco240, PainelNome));
    linha = AplicaEscritas(e.linha, b.escritas);
    EXPECT_EQ(linha.value(u"RAZAO_SOCIAL_FAVORECIDO"_s), QString());
    EXPECT_EQ(linha.value(u"CNPJ_CPF_FAVORECIDO"_s), QString());

    // An account credit at either bank keeps both.
    for (auto [banco, leiaute] : {std::pair{1, QString()}, std::pair{237, u"CNAB 240"_s}, std::pair{399, QString()},
                                  std::pair{237, u"CNAB 500"_s}}) {
        // The loop also takes HSBC and the PAGFOR layout, whose name and CNPJ panels the table
        // does not check; the kept values show that these pages do not empty them.
        e = Entrada(banco, u"01"_s, leiaute, true);
        e.titulo = Fornecedor();
        linha = AplicaEscritas(e.linha, MostraFormaLancamento(e).escritas);
        EXPECT_EQ(linha.value(u"RAZAO_SOCIAL_FAVORECIDO"_s), u"Açougue São João Ltda"_s) << banco;
        EXPECT_EQ(linha.value(u"CNPJ_CPF_FAVORECIDO"_s), u"11222333000181"_s) << banco;
    }
    // A bank without a page never empties them.
    e = Entrada(104, u"01"_s, {}, true);
    e.titulo = Fornecedor();
    linha = AplicaEscritas(e.linha, MostraFormaLancamento(e).escritas);
    EXPECT_EQ(linha.value(u"RAZAO_SOCIAL_FAVORECIDO"_s), u"Açougue São João Ltda"_s);
}

// ---------------------------------------------------------------------------------------------
// Banco do Brasil's items.

TEST(SetaModalidadeBB, EachItemWritesItsCodeAndDefaults)
{
    // item is the zero-based position in the bank's list and nova marks a new row. escritas holds
    // just the columns to compare; further writes go unchecked.
    struct R { int item; bool nova; std::vector<std::pair<const char*, QVariant>> escritas; };
    const QVariant nulo;
    // The rows pick items with differing defaults. Item 0 sets the supplier's bank to 1, the
    // paying bank itself, while item 5 clears bank, branch and account. On a new row item 3 gives
    // service type "30" and person type "F", and item 4 gives "20".
    const std::vector<R> casos = {
        {0, false, {{"MODALIDADE_PAGAMENTO", u"01"_s}, {"CODIGO_BANCO_FORNECEDOR", 1}, {"TIPO_CONTRIBUINTE", nulo}, {"ID_CONTRIBUINTE", nulo}}},
        {1, false, {{"MODALIDADE_PAGAMENTO", u"02"_s}, {"CONTA_CORRENTE_FORNECEDOR", nulo}, {"DIGITO_CONTA_FORNECEDOR", nulo}, {"TIPO_CONTRIBUINTE", nulo}}},
        {2, false, {{"MODALIDADE_PAGAMENTO", u"03"_s}, {"ID_CONTRIBUINTE", nulo}}},
        {3, true, {{"MODALIDADE_PAGAMENTO", u"04"_s}, {"FINALIDADE_DOC", u"30"_s}, {"TIPO_PESSOA_FAVORECIDO", u"F"_s}}},
        {4, true, {{"MODALIDADE_PAGAMENTO", u"05"_s}, {"FINALIDADE_DOC", u"20"_s}}},
        {5, false, {{"MODALIDADE_PAGAMENTO", u"10"_s}, {"CODIGO_BANCO_FORNECEDOR", nulo}, {"BANCO_CREDITO", nulo},
                    {"CODIGO_AGENCIA_FORNECEDOR", nulo}, {"DIGITO_AGENCIA_FORNECEDOR", nulo}, {"CONTA_CORRENTE_FORNECEDOR", nulo}}},
        {6, true, {{"MODALIDADE_PAGAMENTO", u"30"_s}, {"FINALIDADE_DOC", u"98"_s}}},
        {8, true, {{"MODALIDADE_PAGAMENTO", u"11"_s}, {"FINALIDADE_DOC", u"98"_s}}},
        {11, true, {{"MODALIDADE_PAGAMENTO", u"18"_s}, {"FINALIDADE_DOC", u"98"_s}, {"CODIGO_RECEITA_TRIBUTO", u"6106"_s},
                    {"VALOR_RECEITA_BRUTA_ACUMULADA", 0}}},
        {15, false, {{"MODALIDADE_PAGAMENTO", u"24"_s}}},
    };
    for (const R& r : casos) {
        SCOPED_TRACE(r.item);
        // The INSS columns start filled, with "2100" and 7, so finding them null afterwards proves
        // the clearing. From an empty row the same check would pass without any write.
        const QVariantMap linha = AplicaEscritas({{u"CODIGO_PARAMETRO_PAG_INSS"_s, u"2100"_s}, {u"ID_PARAMETRO_PAGAMENTO_INSS"_s, 7}},
                                                 SetaModalidadeBB(1, r.item, r.nova));
        EXPECT_EQ(linha.value(u"CODIGO_PARAMETRO_PAG_INSS"_s), nulo);
        EXPECT_EQ(linha.value(u"ID_PARAMETRO_PAGAMENTO_INSS"_s), nulo);
        for (const auto& [coluna, valor] : r.escritas) {
            // value() returns an invalid QVariant for a missing column too, so for an expected
            // null the next line alone could not tell a clearing write from no write.
            EXPECT_TRUE(linha.contains(QString::fromLatin1(coluna))) << coluna;
            EXPECT_EQ(linha.value(QString::fromLatin1(coluna)), valor) << coluna;
        }
    }
    // The item's code is the list's own.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(AplicaEscritas({}, SetaModalidadeBB(1, i, false)).value(u"MODALIDADE_PAGAMENTO"_s), Modalidades(1, {})[size_t(i)].codigo);
    // A row being edited keeps its service type and revenue; DARF Simples gets "6106" only when new.
    const QVariantMap editada = AplicaEscritas({}, SetaModalidadeBB(1, 11, false));
    EXPECT_FALSE(editada.contains(u"FINALIDADE_DOC"_s));
    EXPECT_FALSE(editada.contains(u"CODIGO_RECEITA_TRIBUTO"_s));
    EXPECT_FALSE(editada.contains(u"TIPO_PESSOA_FAVORECIDO"_s));
    // No item: the payment code cleared and a new row's defaults only.
    const QVariantMap nenhum = AplicaEscritas({}, SetaModalidadeBB(1, std::nullopt, true));
    // The starting row is empty, so the size counts the distinct columns written, nulls included,
    // and an added default would change it. A missing item must not be treated as item 0, which
    // would write "01".
    EXPECT_EQ(nenhum.size(), 4);
    EXPECT_EQ(nenhum.value(u"FINALIDADE_DOC"_s), u"20"_s);
    EXPECT_FALSE(nenhum.contains(u"MODALIDADE_PAGAMENTO"_s));
    // Another bank: nothing.
    EXPECT_TRUE(SetaModalidadeBB(341, 0, true).empty());
}

// ---------------------------------------------------------------------------------------------
// The codes.

TEST(CodigosModalidade, ReadersTakeTheBankAndLayoutWithTheCode)
{
    // "07" is four modalities at four banks; 237 reads by its layout.
    EXPECT_EQ(Modalidade(237, u"CNAB 500"_s, u"07"_s)->texto, u"TED CIP"_s);
    EXPECT_EQ(Modalidade(399, {}, u"07"_s)->texto, u"Emissão de Cheque Salário"_s);
    EXPECT_EQ(Modalidade(409, {}, u"07"_s)->texto, u"Tributo - GPS (Guia da Previdência Social)"_s);
    EXPECT_EQ(Modalidade(341, {}, u"07"_s)->texto, u"DOC \"D\""_s);
    // The same bank does know "07" under its other layout, so the empty result shows that the
    // layout takes part in the lookup.
    EXPECT_FALSE(Modalidade(237, u"CNAB 240"_s, u"07"_s));
    EXPECT_EQ(Modalidade(237, u"CNAB 240"_s, u"04"_s)->texto, u"Cartão Salário\t"_s);
    // The tab is part of the stored text: the text without it is no item.
    EXPECT_EQ(PosicaoDescricao(237, u"CNAB 240"_s, u"Cadastro de favorecidos \t"_s), 0);
    // The lookup does not trim, so a caller has to pass the text exactly as the list holds it,
    // blank and tab included. Tidying the list's texts would therefore also change what matches.
    EXPECT_FALSE(PosicaoDescricao(237, u"CNAB 240"_s, u"Cadastro de favorecidos"_s));
    EXPECT_EQ(Modalidade(237, u"CNAB 240"_s, u"30"_s)->texto, u"Liquidação de Títulos do Próprio Banco"_s);
    // Of this list's 33 items 29 end in a tab; "30", read just above, is one of the four that do
    // not. Trimming even one text breaks the count.
    int comTab = 0;
    for (const Codigo& c : Modalidades(237, u"CNAB 240"_s)) comTab += c.texto.endsWith(u'\t');
    EXPECT_EQ(comTab, 29);
    // HSBC's ninth item is one blank without code, and no code finds it.
    ASSERT_EQ(Modalidades(399, {}).size(), 9u);
    // The size check above is an ASSERT, which ends the test on failure, so index 8 is read only
    // when it exists.
    EXPECT_EQ(Modalidades(399, {})[8].texto, u" "_s);
    // By plain comparison an empty code would match the blank item, yet it must yield no position:
    // a row without a modality is not that item.
    EXPECT_FALSE(PosicaoModalidade(399, {}, {}));
    // The list sizes.
    const std::pair<Pagina, size_t> tamanhos[] = {{Pagina::Brasil, 16}, {Pagina::Santander, 18}, {Pagina::BradescoPagfor, 8},
                                                  {Pagina::Bradesco240, 33}, {Pagina::Itau, 23}, {Pagina::Real, 19},
                                                  {Pagina::Hsbc, 9}, {Pagina::Unibanco, 9}, {Pagina::Citibank, 5}};
    // Bank 237 is asked twice, for 8 items under PAGFOR and 33 under CNAB 240, which works because
    // Leiaute adds the layout to the key.
    for (auto [p, n] : tamanhos) EXPECT_EQ(Modalidades(BancoDaPagina(p), Leiaute(p)).size(), n) << LegendaPagina(p).toStdString();
    for (int banco : {41, 422, 637, 756, 104}) EXPECT_TRUE(Modalidades(banco, {}).empty()) << banco;
    // Codes unique in each list.
    for (Pagina p : PaginasComModalidade()) {
        std::set<QString> vistos;
        // insert() reports false in second for a code already seen; a repeated code would make a
        // stored one ambiguous. Empty codes are exempt because of HSBC's blank item. The set is
        // new for each page, since codes do repeat between banks.
        for (const Codigo& c : Modalidades(BancoDaPagina(p), Leiaute(p)))
            EXPECT_TRUE(c.codigo.isEmpty() || vistos.insert(c.codigo).second) << c.codigo.toStdString();
    }
    // The taxpayer types: a CNPJ is "1" at Banco do Brasil and "2" at Itaú.
    EXPECT_EQ(ContribuinteCnpj(1, {}, Secao::Tributos, u"1"_s), true);
    EXPECT_EQ(ContribuinteCnpj(341, {}, Secao::Tributos, u"2"_s), true);
    // "1" is no CNPJ under Tributos, yet the next line finds it to be one under Ipva at the same
    // bank. The section is thus part of the key, and an answer cannot be reused for the whole
    // bank.
    EXPECT_EQ(ContribuinteCnpj(341, {}, Secao::Tributos, u"1"_s), false);
    EXPECT_EQ(ContribuinteCnpj(341, {}, Secao::Ipva, u"1"_s), true);
    EXPECT_FALSE(ContribuinteCnpj(341, {}, Secao::Tributos, u"3"_s));
    // The other columns by bank and sub-page.
    EXPECT_EQ(TextoCodigo(237, {}, Secao::DocTed, Coluna::TipoConta, u"13"_s), u"Conta depósito judicial/Dep. consignação conjunta"_s);
    EXPECT_EQ(TextoCodigo(33, {}, Secao::ContaCorrente, Coluna::TipoConta, u"PP"_s), u"Poupança"_s);
    // As a DOC purpose "30" has no text at Santander and is a salary payment at Real, on the next
    // line. A caller has to cope with a missing text and not borrow another bank's.
    EXPECT_FALSE(TextoCodigo(33, {}, Secao::ContaCorrente, Coluna::FinalidadeDoc, u"30"_s));
    EXPECT_EQ(TextoCodigo(356, {}, Secao::ContaCorrente, Coluna::FinalidadeDoc, u"30"_s), u"Pagamento Salários"_s);
    EXPECT_EQ(TextoCodigo(41, {}, Secao::Pix, Coluna::TipoChave, u"05"_s), u"Dados Bancários"_s);
    EXPECT_FALSE(TextoCodigo(341, {}, Secao::Pix, Coluna::TipoChave, u"05"_s));
    EXPECT_EQ(TextoCodigo(341, {}, Secao::Ipva, Coluna::NumeroParcelaNotificacao, u"0"_s), u"Pagamento de DPVAT"_s);
    // "0" is the DPVAT payment at Itaú and has no text at Real, although both pages have an IPVA
    // sub-page.
    EXPECT_FALSE(TextoCodigo(356, {}, Secao::Ipva, Coluna::NumeroParcelaNotificacao, u"0"_s));
    EXPECT_EQ(TextoCodigo(422, {}, Secao::ContaCorrente, Coluna::IndicativoFormaPagamento, u"04"_s), u"Autorização"_s);
    EXPECT_EQ(TextoCodigo(756, {}, Secao::ContaCorrente, Coluna::IndicativoFormaPagamento, u"02"_s), u"Débito Empréstimo/Financiamento"_s);
    // The line above reads another column of this same bank and section, so the empty list belongs
    // to the column alone.
    EXPECT_TRUE(CodigosColuna(756, {}, Secao::ContaCorrente, Coluna::FinalidadeDoc).empty());
}

} // namespace
