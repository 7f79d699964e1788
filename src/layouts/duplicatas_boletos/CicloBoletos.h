#pragma once

#include "layouts/base/Bloco.h"
#include "layouts/base/TrabalhoImpressao.h"

namespace tulva::platform {
class MatrixPrinter;
class Query;
} // namespace tulva::platform

namespace tulva::layouts::duplicatas_boletos {

// One pre-printed boleto form: the geometry it sets on the caller's printer (left so afterwards),
// its page as a block, and whether it prints the titles' observation line.
//
// What the block reads besides the row: texto("N"), the boleto number as an integer with thousand
// separators; texto("OBSERVACAO"), the observation line ("Nota Fiscal: " and the title's
// TITULO_RECEBER_OBSERVACAO.OBSERVACAO2 joined by "/"; empty without a row, or when the form does
// not print it, or when the setting CODIGO_COOPERATIVA is not above 0).
struct DescricaoBoleto {
    Geometria geometria;
    const Bloco& pagina;
    bool observacao = false;
};

// The boleto cycle of the caller's dataset (Q_Impressao_Boleto, prepared and bound by the caller)
// on the caller's printer: the dataset opened, N its numero_primeiro_boleto, the geometry set, the
// job opened with the printer's dialog (its answer unused), one page a row in the dataset's order,
// the row's title numbered N, N + 1 ... (no check digit, no uniqueness check).
//
// The numbers (NUMERO_TITULO_BANCO) and the situation 'I' of every title are written in one set
// statement in the job's unit (a savepoint inside the caller's open transaction, which is never
// ended here) and kept only when Fechar answers that the job left for the print system; a job
// refused (raised), a preview or a failure before the end keeps nothing, so a title is never
// numbered for a boleto that did not print. An empty dataset opens and closes an empty job.
void ImprimeBoletos(platform::Query& boletos, platform::MatrixPrinter& impressora, const DescricaoBoleto& descricao);

// The currency format of the forms (a Brazilian installation's): "R$ ", thousands with "." and
// two decimals with ","; a negative amount "-R$ 3,30". Null reads 0.
Conteudo moeda(const char* coluna);
// A number with thousand separators and two decimals ("12.345,50").
Conteudo numero(const char* coluna);
// A text as its characters from `inicio` (1-based), at most `n`.
Ajuste trecho(int inicio, int n);

} // namespace tulva::layouts::duplicatas_boletos
