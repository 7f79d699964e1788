#pragma once

#include "receivables/devolucoes/ContextoDevolucao.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::receivables::devolucoes {

// The goods-return wizard's rules apart from its window: which page a forward or back button
// leads to by the return's type and extent, the type letter the order update sends, and the
// instruction a page presets. Functions from data to data.

// The wizard's notebook pages by their index.
enum PaginaAssistente {
    PgAtualizaPedido = 0,
    PgInstrucaoAbatimento = 1,
    PgInstrucaoIntegral = 2,
    PgBaixaTitulo = 3,
    PgGerarPedido = 4,
    PgInstrucao = 5,
    PgMotivo = 6,
    PgTituloReceber = 7,
    PgExportacao = 8,
    PgInstrucaoTituloPagar = 9,
    PgPedidoAbatimento = 10,
    PgEscolha = 11,
};

// Where a button leads: a page, concluding the wizard, launching the payable (the page stays),
// or nowhere (the button does nothing).
struct DestinoAssistente {
    enum Acao { Pagina, Conclui, TituloPagar, Nenhum };
    Acao acao = Nenhum;
    int pagina = -1;

    static DestinoAssistente para(int p) { return {Pagina, p}; }
    static DestinoAssistente conclui() { return {Conclui, -1}; }
    static DestinoAssistente tituloPagar() { return {TituloPagar, -1}; }
    static DestinoAssistente nenhum() { return {Nenhum, -1}; }
    bool operator==(const DestinoAssistente& o) const { return acao == o.acao && pagina == o.pagina; }
};

// What a forward button reads besides the return: the returned order's category is a bonus
// category (OPERACAO "B", type 4), a payable was launched (types 1 and 7), and the choice of page
// 11 is "Título a Pagar".
struct SituacaoAssistente {
    bool categoriaBonificacao = false;
    bool tituloPagarCriado = false;
    bool escolhaTituloPagar = false;
};

// Type 2 opens on the instruction page, every other type on the reason.
int PaginaInicial(const ContextoDevolucao& c);

// The forward (or finishing) button of a page. An integral return of type 0 goes from the order
// update to the integral instruction and the settlement, so that its titles are settled through
// the console in return mode; the others follow their page sequence, type 5 leading nowhere.
DestinoAssistente Avanca(const ContextoDevolucao& c, int pagina, const SituacaoAssistente& s);

// The back button of a page; nowhere where the page has none for the return.
DestinoAssistente Volta(const ContextoDevolucao& c, int pagina);

// The type letter of the order update: "Q" for weight shrink whatever the type, "B" for bonus
// and bonus return, "R" for re-invoicing, "O" for an abatement on another sale, "D" otherwise.
QString LetraTipoDevolucao(const ContextoDevolucao& c);

// The instruction code the instruction pages (1, 5 and 9) preset from the return parameters:
// nothing for types 2, 5 and 7 (the window keeps its own), a Null code when the company left the
// parameter empty.
std::optional<QVariant> InstrucaoAssistente(const ContextoDevolucao& c);

// The code the integral instruction page (2) presets: partial or integral of types 0 and 1.
std::optional<QVariant> InstrucaoIntegralAssistente(const ContextoDevolucao& c);

} // namespace tulva::receivables::devolucoes
