#pragma once

#include "entry_notes/items/EstadoItemEntrada.h"
#include "entry_notes/items/SituacaoTributariaItem.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <span>
#include <variant>

namespace tulva::entry_notes::items {

// The released-value boxes of the tax tabs: a checked box keeps the value the user typed.
enum class CaixaLiberada { BaseIcms, Icms, Ipi, Cofins, Pis, Iss, Desoneracao };
// The item field that holds the box (1/0): the item query's NVL copies of the released flags, which
// the item's save writes back to their columns (the ICMS base's flag is its own column).
const char* ColunaCaixa(CaixaLiberada caixa);
bool& Caixa(CaixasLiberadas& caixas, CaixaLiberada caixa);
bool Caixa(const CaixasLiberadas& caixas, CaixaLiberada caixa);
// The full reset of a value that changes every base: the ICMS base, ICMS, IPI, COFINS, PIS, ISS.
extern const QList<CaixaLiberada> kResetTotal;

// The item's fields whose enter keeps the old value and whose exit compares, resets and recomputes.
enum class CampoItem {
    QuantidadeCompra, ValorMercadoria, ValorIpi, ValorDesconto, Frete, Caixas,
    SituacaoIcms, AliquotaIcms, ReducaoIcms, BaseIcms, ValorIcms, Diferimento, AliquotaDesoneracao, IcmsDestacado, AliquotaEstadoOrigem,
    SituacaoIpi, AliquotaIpi, BaseIpi, SituacaoPisCofins, BasePis, BaseCofins, AliquotaPis, AliquotaCofins, BaseIss, AliquotaIss,
    BaseIva, AliquotaIva, ImpostoIva,
};

// One row of the field table: the column, its before/after pair in the form's state, the
// released boxes a change unchecks (in order), the recomputation it asks for (none: the exit
// runs no verifica_situacao), and its exceptions.
struct LinhaCampo {
    CampoItem campo;
    const char* coluna;
    std::variant<Par<double> EstadoItemEntrada::*, Par<QString> EstadoItemEntrada::*> par;
    QList<CaixaLiberada> reseta;
    std::optional<ChamadaSituacao> chamada;
    bool soComMudanca = false;       // unchanged: the exit does nothing at all
    bool avancaAntigo = false;       // the exit makes the new value the old one (the quantity's later exits reset nothing)
    bool marcaAlteradaManual = false; // a change stores TRIBUTACAO_ALTERADA_MANUAL = 1
};
std::span<const LinhaCampo> TabelaCampos();
const LinhaCampo& LinhaDe(CampoItem campo);

// The field's value as its pair holds it: a number (Null is 0) or a text (Null is empty).
void EntraCampo(EstadoItemEntrada& estado, CampoItem campo, const QVariant& valor);

struct SaidaCampo {
    bool mudou = false;
    QList<CaixaLiberada> reseta;                      // the boxes to uncheck, in order
    CaixasLiberadas liberadas;                        // the boxes as the reset leaves them
    std::optional<AtualizacoesSituacao> atualizacoes; // nothing: no recomputation
    bool marcaAlteradaManual = false;
};
// The exit by the field's row: the new value stored, compared with the old, the boxes a change
// resets, and verifica_situacao's flags from the boxes as the reset leaves them. liminar: the
// note's supplier has the ICMS-exclusion injunction (the ICMS value's refresh).
SaidaCampo SaiCampo(EstadoItemEntrada& estado, CampoItem campo, const QVariant& valor, const CaixasLiberadas& liberadas,
                    bool liminar = false);

} // namespace tulva::entry_notes::items

namespace tulva::entry_notes::items {

// ---- the released-value boxes' one routine (chkLiberadoICMSClick)

struct EntradaLiberado {
    CaixaLiberada caixa = CaixaLiberada::Icms;
    bool doUsuario = false;     // the user clicked the box (it is the active control), not code changing it
    CaixasLiberadas caixas;     // every box as it is now, the one handled included
    bool emEdicao = true;       // the item row in edit or insert
    bool situacaoIcms = true, situacaoIpi = true, situacaoPisCofins = true; // the item has the situation
    double baseIss = 0, aliquotaIss = 0;
};

struct ResultadoLiberado {
    bool executou = false;                           // false: the row is not being edited
    QList<std::pair<CaixaLiberada, bool>> grava;     // the boxes' columns stored (1/0)
    QList<CaixaLiberada> desmarca;                   // boxes unchecked here (by code)
    bool liberado = false;                           // the released edit's look: typed (light yellow) or computed
    bool foca = false;                               // the released edit takes the focus
    enum class Checagem { Nenhuma, Icms, Ipi, PisCofins, Iss } checagem = Checagem::Nenhuma; // the check that sets the edits
    std::optional<AtualizacoesSituacao> recalcula;   // verifica_situacao's flags; nothing: no run
    bool atualizaRegras = false;                     // the automatic entry taxes' refresh
};

// What a box's click or change asks for: the columns stored, the look and focus of its edit, the
// check to run, the recomputation (only on the user's click) and the automatic taxes' refresh. A
// box without its tax situation (ISS: without base or rate) is unchecked and its edit locked.
ResultadoLiberado ClicaLiberado(const EntradaLiberado& e);

} // namespace tulva::entry_notes::items
