// The note's financial distribution as tables, without a database: the rights over every title
// of the note, the cost-system date, the line's ordered checks and the payables' commands.
#include "entry_notes/detail/RegrasDistribuicaoFinanceira.h"

#include <gtest/gtest.h>

#include <string>

using namespace tulva::entry_notes::detail;
using namespace tulva;
using namespace Qt::StringLiterals;

namespace {

std::string Texto(const std::optional<frame::Recusa>& r) { return r ? r->texto.toStdString() : std::string("<none>"); }

// The first value is the approval state, the second the kind of title. The approved forecast below
// differs from the approved title only in its "P", so that value alone must exempt it.
const TituloDistribuicao kAberto{u"N"_s, u"M"_s};
const TituloDistribuicao kAprovado{u"A"_s, u"M"_s};
const TituloDistribuicao kVistado{u"V"_s, u"N"_s};
const TituloDistribuicao kPrevisaoAprovada{u"A"_s, u"P"_s};

// The general refusal and the one for approved titles are separate texts, so a case also shows
// which of the two rules refused.
const char* const kSemDireito = "Usuário não possui permissão para alterar a Distribuição Financeira !";
const char* const kSemDireitoAprovados =
    "Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou Vistados !";

} // namespace

// An approved title anywhere in the list refuses, whichever title the payables grid stands on; a
// forecast never counts; no FUNCIONARIO row neither changes nor deletes.
TEST(RegrasDistribuicaoFinanceira, RightsAndApprovalOverEveryTitleOfTheNote)
{
    const struct {
        const char* nome;
        // In order: the right to distribute, ALTERAR_DISTRIBUICAO, and the setting that makes
        // approval matter. A missing row is written as two null variants and 0. Null means
        // different things by position: in the first value it refuses, while in the second it lets
        // approved titles through just as 1 does. Only an explicit 0 there, with the third value
        // at 1, brings the titles into play.
        DireitosDistribuicao d;
        QList<TituloDistribuicao> titulos;
        const char* esperado; // nullptr: allowed
    } casos[] = {
        {"no FUNCIONARIO row", {QVariant(), QVariant(), 0}, {}, kSemDireito},
        {"right 0", {0, 1, 1}, {}, kSemDireito},
        {"right, no approval setting", {1, 0, 0}, {kAprovado}, nullptr},
        {"approved title last in the list", {1, 0, 1}, {kAberto, kAberto, kAprovado}, kSemDireitoAprovados},
        {"approved title first in the list", {1, 0, 1}, {kAprovado, kAberto}, kSemDireitoAprovados},
        {"endorsed title", {1, 0, 1}, {kAberto, kVistado}, kSemDireitoAprovados},
        {"only a forecast approved", {1, 0, 1}, {kPrevisaoAprovada, kAberto}, nullptr},
        {"open titles only", {1, 0, 1}, {kAberto, kAberto}, nullptr},
        {"ALTERAR_DISTRIBUICAO 1", {1, 1, 1}, {kAprovado, kVistado}, nullptr},
        {"ALTERAR_DISTRIBUICAO Null", {1, QVariant(), 1}, {kAprovado}, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto r = PermissaoDistribuicaoNota(AcaoDistribuicao::Alterar, c.d, c.titulos);
        EXPECT_EQ(Texto(r), c.esperado ? std::string(c.esperado) : std::string("<none>"));
        // The icon is read only on a refusal, since an allowed case leaves the optional empty and
        // it must not be dereferenced.
        if (r) {
            EXPECT_EQ(r->tipo, QMessageBox::Information);
        }
    }
    // The delete speaks of deleting, over the same titles.
    EXPECT_EQ(Texto(PermissaoDistribuicaoNota(AcaoDistribuicao::Excluir, {1, 0, 1}, {kAberto, kAprovado})),
              "Usuário não possui permissão para excluir a Distribuição Financeira de Títulos Aprovados ou Vistados !");
    // The basic right is checked first: with it at 0, ALTERAR_DISTRIBUICAO at 1 does not help, and
    // the answer is the general text.
    EXPECT_EQ(Texto(PermissaoDistribuicaoNota(AcaoDistribuicao::Excluir, {0, 1, 0}, {})),
              "Usuário não possui permissão para excluir a Distribuição Financeira !");
}

// The comparison is strict: with a start of 1 June, 31 May is refused and 1 June itself passes. If
// either date is missing there is nothing to compare, and the note is not refused.
TEST(RegrasDistribuicaoFinanceira, CostSystemDateRefusesOnlyANoteEnteredBeforeIt)
{
    const QDate inicio(2026, 6, 1);
    EXPECT_EQ(Texto(RecusaDataSistemaCusto(inicio, QDate(2026, 5, 31))), "Data de Entrada menor que a Data do Sistema de Custo!!!");
    EXPECT_FALSE(RecusaDataSistemaCusto(inicio, inicio));
    EXPECT_FALSE(RecusaDataSistemaCusto(inicio, std::nullopt));
    EXPECT_FALSE(RecusaDataSistemaCusto(std::nullopt, QDate(2026, 5, 31)));
}

// Each check of the line in its place of the table: a line failing several is refused by the
// first, with its message, icon and focus.
TEST(RegrasDistribuicaoFinanceira, LineChecksAsOneOrderedTable)
{
    // A line that passes every check in both modes: commitment 3101 of a "D" group, a leaf
    // account, its object linked to it.
    FatosLinhaDistribuicao boa;
    // The commitment and the account carry the same number, 3101, which is also the number the
    // cost-centre message quotes.
    boa.codigoEmpenho = u"3101"_s;
    boa.temObjeto = true;
    boa.conta = u"3101"_s;
    boa.objetoEmpenhoPermitido = true;
    boa.tipoGrupoEmpenho = u"D"_s;
    boa.contaEncontrada = true;
    boa.codigoContaContabil = 14041;
    // Both values are nonzero so that the cost-centre check passes; its failing case has to set
    // the two to 0.
    boa.possuiObjetoCusto = 2;
    boa.possuiCentroCusto = 1;
    boa.objetoDaConta = true;
    boa.empenhoFinanceiro = true;
    // Copied only after all the fields above are set. A field added to the base line below this
    // point would be missing from the unified cases.
    FatosLinhaDistribuicao unificada = boa;
    unificada.unificado = true;

    // Takes the line by value and returns the changed copy, so no case can alter the base line
    // that the others start from.
    const auto com = [](FatosLinhaDistribuicao f, auto muda) { muda(f); return f; };
    // Several rows break two rules at once to prove the order. A forbidden object with group "R"
    // is reported as Permissao, group "R" with an unknown account as GrupoEmpenho, and a foreign
    // object with a non-financial commitment as ObjetoDaConta. Other rows show when a check stays
    // out: no object skips the user's check, no account number skips the lookup, and commitment
    // mode skips the account's objects.
    const struct {
        const char* nome;
        FatosLinhaDistribuicao f;
        const char* checagem; // empty: passes
        const char* texto;
        QMessageBox::Icon tipo;
        // The control that takes the focus; empty where the refusal names none, as for the
        // commitment group.
        const char* campo;
    } casos[] = {
        {"commitment mode passes", boa, "", "", QMessageBox::NoIcon, ""},
        {"unified passes", unificada, "", "", QMessageBox::NoIcon, ""},
        {"object not the user's, commitment mode",
         com(boa, [](auto& f) { f.objetoEmpenhoPermitido = false; f.tipoGrupoEmpenho = u"R"_s; }), "Permissao",
         "Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!", QMessageBox::Warning, "DBEdit1"},
        {"object not the user's, unified with several objects",
         com(unificada, [](auto& f) { f.objetoEmpenhoPermitido = false; f.possuiObjetoCustoAnterior = 2; }), "Permissao",
         "Objeto Custo e Conta Contábil não cadastrados ou não permitido para o usuário!", QMessageBox::Warning, "DBEdit1"},
        {"object not the user's, unified with one object: the account decides",
         com(unificada, [](auto& f) { f.objetoEmpenhoPermitido = false; f.possuiObjetoCustoAnterior = 1; }), "", "",
         QMessageBox::NoIcon, ""},
        {"no object: the user's check does not apply",
         com(boa, [](auto& f) { f.temObjeto = false; f.objetoEmpenhoPermitido = false; }), "", "", QMessageBox::NoIcon, ""},
        {"group of revenue", com(boa, [](auto& f) { f.tipoGrupoEmpenho = u"R"_s; f.contaEncontrada = false; }), "GrupoEmpenho",
         "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !", QMessageBox::Critical, ""},
        {"commitment without group", com(boa, [](auto& f) { f.tipoGrupoEmpenho.clear(); }), "GrupoEmpenho",
         "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !", QMessageBox::Critical, ""},
        {"group I passes", com(boa, [](auto& f) { f.tipoGrupoEmpenho = u"I"_s; }), "", "", QMessageBox::NoIcon, ""},
        {"account unknown", com(boa, [](auto& f) { f.contaEncontrada = false; }), "Conta", "Conta Contábil inválida !",
         QMessageBox::Critical, "DBEdit3"},
        {"account with children", com(boa, [](auto& f) { f.contaComFilhos = true; }), "Conta",
         "Conta Contábil não é do último nível !", QMessageBox::Critical, "DBEdit3"},
        {"no account number: nothing to look up", com(boa, [](auto& f) { f.conta.clear(); f.contaEncontrada = false; }), "",
         "", QMessageBox::NoIcon, ""},
        {"unified, object not of the account", com(unificada, [](auto& f) { f.objetoDaConta = false; f.empenhoFinanceiro = false; }),
         "ObjetoDaConta", "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ",
         QMessageBox::Critical, ""},
        {"commitment mode ignores the account's objects", com(boa, [](auto& f) { f.objetoDaConta = false; f.empenhoFinanceiro = false; }),
         "", "", QMessageBox::NoIcon, ""},
        {"unified, account without cost centre and a typed object",
         com(unificada, [](auto& f) { f.possuiObjetoCusto = 0; f.possuiCentroCusto = 0; }), "CentroCusto",
         "Objeto de Custo não Permitido! A Conta Contábil 3101 não requer Objeto de Custo! Verifique o Cadastro de Plano de Contas !",
         QMessageBox::Critical, ""},
        {"unified, not a financial commitment", com(unificada, [](auto& f) { f.empenhoFinanceiro = false; }), "EmpenhoFinanceiro",
         "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no "
         "cadastro de Plano de Contas! ",
         QMessageBox::Critical, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const ResultadoLinhaDistribuicao r = ConfereLinhaDistribuicao(c.f);
        EXPECT_EQ(r.checagem.toStdString(), c.checagem);
        // A line that passes gives an empty text here, so a refusal that appears unexpectedly
        // fails on its message as well as on the check's name.
        EXPECT_EQ(r.recusa ? r.recusa->texto.toStdString() : std::string(), c.texto);
        // The icon and focus of passing rows are placeholders in the table and are not compared.
        if (r.recusa) {
            EXPECT_EQ(r.recusa->tipo, c.tipo);
            EXPECT_EQ(r.recusa->campo.toStdString(), c.campo);
        }
    }
    // The rows above prove only some neighbouring pairs, so the whole order is fixed here. Moving,
    // adding or renaming a check changes this string. Each name is followed by a space, hence the
    // one at the end of the expected text.
    std::string ordem;
    for (const auto& c : ChecagensLinhaDistribuicao()) ordem += std::string(c.nome) + " ";
    EXPECT_EQ(ordem, "Permissao GrupoEmpenho Conta ObjetoDaConta CentroCusto EmpenhoFinanceiro ");
}

// The payables' commands open only once the note is fully distributed.
TEST(RegrasDistribuicaoFinanceira, PayableCommandsOpenOnlyOnceFullyDistributed)
{
    // The entry date falls after the start, so every state the helper builds lies inside the cost
    // system unless a test changes it.
    const QDate inicio(2026, 1, 1), entrada(2026, 6, 10);
    const auto estado = [&](double aDistribuir, const char* situacao, int obrigatorio, int credito) {
        EstadoDistribuicaoNota e;
        e.dataSistemaCusto = inicio;
        e.dataEntrada = entrada;
        // The balance must be exactly zero to open the commands: 0.01 left and 5 too much close
        // all three alike.
        e.aDistribuir = platform::Currency::fromDouble(aDistribuir);
        e.situacao = QString::fromLatin1(situacao);
        // With nothing left to distribute, 2 here leaves only the modify command, the same result
        // as a closed note.
        e.obrigatorioTituloPagar = obrigatorio;
        // The asset credit outranks the note's state: a closed note alone still allows modifying,
        // but with credit 1 all three commands are off.
        e.creditoIcmsAtivoPermanente = credito;
        return e;
    };
    const struct {
        const char* nome;
        EstadoDistribuicaoNota e;
        bool adiciona, modifica, exclui;
    } casos[] = {
        {"balance left", estado(0.01, "A", 0, 0), false, false, false},
        {"over-distributed", estado(-5, "A", 0, 0), false, false, false},
        {"fully distributed, open", estado(0, "A", 0, 0), true, true, true},
        {"fully distributed, asset ICMS credit", estado(0, "A", 0, 1), false, false, false},
        {"fully distributed, closed", estado(0, "F", 0, 0), false, true, false},
        {"fully distributed, titles of the category only", estado(0, "A", 2, 0), false, true, false},
        {"closed with asset credit", estado(0, "F", 0, 1), false, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto b = BotoesTitulosPelaDistribuicao(c.e);
        // Must stop the test when no value comes back, because the lines below dereference it.
        ASSERT_TRUE(b.has_value());
        EXPECT_EQ(b->adiciona, c.adiciona);
        EXPECT_EQ(b->modifica, c.modifica);
        EXPECT_EQ(b->exclui, c.exclui);
        // What the payables list is told: distributed once nothing is left, whatever else holds.
        EXPECT_EQ(NotaDistribuida(c.e), c.e.aDistribuir == platform::Currency());
    }
    // Outside the cost system the distribution neither sets the commands nor holds the payables back.
    EstadoDistribuicaoNota antes = estado(10, "A", 0, 0);
    // The day before the start, with a balance of 10 that would close every command inside the
    // cost system.
    antes.dataEntrada = QDate(2025, 12, 31);
    // No value is not the same as three commands switched off: it tells the caller that the
    // distribution has no say, so the commands' state must come from elsewhere.
    EXPECT_FALSE(BotoesTitulosPelaDistribuicao(antes));
    EXPECT_TRUE(NotaDistribuida(antes));
    // A note without an entry date is treated like one entered before the start: no command is set
    // and the note counts as distributed, despite the balance of 10.
    antes.dataEntrada.reset();
    EXPECT_FALSE(BotoesTitulosPelaDistribuicao(antes));
    EXPECT_TRUE(NotaDistribuida(antes));
}

// The group's height: half the tab's without lines, room for up to ten lines with them, never
// below one line's room.
TEST(RegrasDistribuicaoFinanceira, GroupHeightByTheLinesAndTheTab)
{
    // Fixes the header, bottom panel, frame and line heights. The first three add up to 100, so
    // without an upper panel the height is 100 plus 22 for each line that counts.
    const auto medidas = [](int aba, int linhas, int superior) {
        MedidasGrupoDistribuicao m;
        // The odd height 501 shows the rounding: half of it is 250, with the remainder dropped.
        m.alturaAba = aba;
        m.linhas = linhas;
        m.cabecalho = 24;
        m.painelSuperior = superior;
        m.painelInferior = 36;
        m.moldura = 40;
        m.linha = 22;
        return m;
    };
    // Half the tab serves only an empty list and is no minimum once there are lines: three lines
    // give 100 + 66 = 166, below 250. For a tab of 200 the half would be 100, less than one line's
    // room with the upper panel (152), so 152 wins. Twelve lines stop at 100 + 220 = 320, the same
    // as ten.
    const struct {
        const char* nome;
        MedidasGrupoDistribuicao m;
        int altura;
    } casos[] = {
        {"no lines: half the tab", medidas(501, 0, 30), 250},
        {"no lines, a small tab: one line's room", medidas(200, 0, 30), 24 + 36 + 30 + 40 + 22},
        {"three lines", medidas(501, 3, 0), 24 + 36 + 40 + 3 * 22},
        {"three lines with the table's panel", medidas(501, 3, 30), 24 + 36 + 30 + 40 + 3 * 22},
        {"ten lines", medidas(501, 10, 0), 24 + 36 + 40 + 10 * 22},
        {"twelve lines: room for ten", medidas(501, 12, 0), 24 + 36 + 40 + 10 * 22},
        {"one line", medidas(501, 1, 0), 24 + 36 + 40 + 22},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(AlturaGrupoDistribuicao(c.m), c.altura);
    }
}
