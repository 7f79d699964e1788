#pragma once

#include <span>
#include <string_view>

namespace tulva::payments {

// What an entry point of tulvafin does with its arguments.
enum class TipoExportFinanceiro {
    Janela,              // opens a window: (owner, modal)
    PagamentoEletronico, // a bank's payment file writer: (payment window**, password window)
    RetornoPagamento,    // a bank's payment return reader: (return window**)
    Impressao,           // a print routine: (dataset**, matrix printer*) or (invoiced-notes window**)
};

struct ExportFinanceiro {
    std::string_view nome; // exactly as the host binds it (case counts)
    TipoExportFinanceiro tipo;
};

// Every entry point tulvafin offers the host besides DBSync and LibExit: three window openers and
// 28 routine exports. The names of the payment writers and readers are also configuration values
// (TULVA_FIN.BANCO.REMESSA_PAGAMENTO_ELETRONICO and RETORNO_PAGAMENTO_ELETRONICO), so none may
// change. A name enters the library's Exports.inc once its window or routine is built; until
// then the host does not find it.
std::span<const ExportFinanceiro> ExportsFinanceiro();

// The entry of that exact name, or nullptr.
const ExportFinanceiro* ExportFinanceiroPrevisto(std::string_view nome);

} // namespace tulva::payments
