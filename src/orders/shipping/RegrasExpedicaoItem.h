#pragma once

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace tulva::orders::shipping {

// The rules of the item window's pages "Critério Expedição" and "Exportação" and of its
// reservations, as data to data; the windows read the rows and apply the answers.

// The plain shortest decimal form the messages show numbers in ("11", "0.5", "1000").
QString NumeroSimples(double valor);

// Rounding to a whole number, nearest with ties to even, as the reservations count units.
double InteiroPar(double valor);

// The units of an item the criteria are measured against (Q_Peso): a product without
// composition counts its quantity when sold by unit ('U'), else 0; a product with composition
// the sum over its composition rows of that value times the row's quantity.
double UnidadesItem(double quantidade, const QString& tipoUnidade, const std::vector<double>& composicao);

// The criteria's total against the item's units, checked only for a unit item: the saved
// criteria's sum, less the row's previous quantity (rounded, when changing) plus the new one.
struct EntradaCriterio {
    bool unidade = false;         // the item's TIPO_UNIDADE_MEDIDA is 'U'
    double somaGravados = 0;      // the sum of QUANTIDADE of the item's saved criteria
    bool alterando = false;       // situacao_alteracao 1
    double anterior = 0;          // peso_anterior: the changed row's quantity, rounded
    double nova = 0;              // the row's new QUANTIDADE
    double quantidadePedido = 0;  // quantidade_pedido: UnidadesItem
};
double TotalCriterios(const EntradaCriterio& e);
std::optional<QString> RecusaQuantidadeCriterio(const EntradaCriterio& e);

// The criterion's kind by the radio buttons: 'P' production, 'V' validity, else 'L' (batch).
QString TipoCriterio(bool dataProducao, bool dataValidade);
// The radio buttons from the saved criteria: none saved leaves them enabled as they were;
// otherwise both locked and checked by the first row's kind ('L' neither).
struct EstadoRadiosCriterio {
    bool habilitados = true;
    std::optional<bool> producao; // the checked states to set, none: as they are
    std::optional<bool> validade;
};
EstadoRadiosCriterio AtualizaCriterioSelecionado(bool haCriterios, const QString& primeiroCriterio);

// The criterion dialog's checks before its save; the text and the control to focus.
struct RecusaCampo {
    QString texto;
    QString campo;
};
std::optional<RecusaCampo> ChecaCriterio(bool painelData, const QVariant& dataInicial, const QVariant& dataFinal,
                                         const QString& numeroLote);

// The export tab: hidden unless UTILIZA_EXPORTACAO is 0 or empty and the order's category's
// SUB_OPERACAO is 'EXP'; the indirect-export group by VENDA_EXPORTACAO_INDIRETA 1.
struct VisibilidadeExportacao {
    bool aba = false;
    bool grupo = false;
};
VisibilidadeExportacao ConfiguraExportacao(const QVariant& utilizaExportacao, const QString& subOperacao,
                                           const QVariant& vendaExportacaoIndireta);

// The indirect export's check (validaQuantidadeExpIndireta): only while the tab and the group
// show and the order is open, the item's quantity (kilos; units times the weight W) against what
// its saved export rows export.
struct EntradaExportacaoIndireta {
    bool ativo = false;           // the tab and the indirect-export group shown
    int fechado = 0;              // the order's FECHADO
    bool unidade = false;         // the unit-kind radio on "Unidade"
    double quantidade = 0;        // QUANTIDADE
    double quantidadeItem = 0;    // QUANTIDADE_ITEM (units)
    double pesoMedio = 0;         // the item's PESO_MEDIO
    double pesoBanco = 0;         // NVL(PESO_MEDIO_ESTOQUE, PESO_LIQUIDO) read when PESO_MEDIO is 0
    double exportado = 0;         // ROUND(SUM(QUANTIDADE_EXPORTADA), 3), 0 when none
};
double QuantidadeComparadaExportacao(const EntradaExportacaoIndireta& e);
std::optional<QString> RecusaQuantidadeExportada(const EntradaExportacaoIndireta& e);

// An export row's checks before its post (R.E. given, a positive quantity).
std::optional<RecusaCampo> ChecaExportacao(const QVariant& numeroRe, double quantidadeExportada);

// The reservations' figures (AtualizaDadosReserva): the item's quantity rounded, what is left
// to reserve ("0" below one), both written with two digits at least.
struct DadosReserva {
    QString total;
    QString faltam;
};
DadosReserva AtualizaDadosReserva(double quantidadeItem, double totalReserva);

// The pallet walk of "&Reservar": R is the item's quantity rounded less what it already holds,
// rounded; rows in the list's order, a selected row takes its quantity or what is left, and the
// walk stops once nothing is left. The rows' indexes with the quantities to reserve.
struct LinhaPallet {
    bool selecionado = false;
    double quantidade = 0;
};
struct ReservaPallet {
    int linha = 0;
    double quantidade = 0;
};
std::vector<ReservaPallet> PercorrePallets(double quantidadeItem, double totalReserva, const std::vector<LinhaPallet>& linhas);

} // namespace tulva::orders::shipping
