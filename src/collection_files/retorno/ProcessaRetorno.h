#pragma once

#include "collection_files/retorno/DecisaoRetorno.h"
#include "collection_files/retorno/RetornoCobranca.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tulva::cob::retorno {

struct ErroProcessamento {
    int linha = 0;
    QString mensagem;
};

struct ResultadoProcessamento {
    bool executado = false;  // the items were run; false: `passo` says why not
    bool confirmado = false; // committed
    PassoProcessamento passo; // before a run: a warning, a question not answered yet, or nothing to do
    int processados = 0;
    int inconsistencias = 0;
    int ignorados = 0;
    // An instruction whose complement does not suit its kind (a registry fault): the run stopped there.
    std::optional<int> complementoInvalido;
    std::vector<ErroProcessamento> erros;
};

// Processes the active items of a return against their titles in one read-committed
// transaction: either every item is applied and the return is marked processed, or nothing of
// the run stays and the failing items are marked rejected, with their error rows kept. Each item
// is decided by DecideItemRetorno from what the run read, and written by
// tulva_fin.aplica_item_retorno; the writes are pipelined in batches (no round trip per item) and
// the result is that of each item under its own savepoint: a batch with a failing item is taken
// back and run again item by item. The return and its titles are held until the run ends.
// It asks nothing and shows nothing: first it checks the return as ProximoPassoProcessamento
// says, with the user's answers so far, and when that is not the run it returns that step (a
// warning, the next question, or nothing) without writing. `linhasMostradas` are the lines the
// detail grid shows: the check for an active item and the question about settled titles look at
// those (every item when not given); the run itself takes every item of the return. An
// unexpected failure rolls the whole run back and passes on.
// A return of an account of the boleto web API ("PM", "PA") runs every item it has: each item of
// a title first takes its receipt's amounts and posting parameters from the title (for its own
// account and wallet); its occurrence is the instruction as it stands; no borderô is looked at;
// an instruction the title found by the item's nosso número already holds is dated again, and
// neither it nor an abatement is written; a title receives its boleto's payment once, on its last
// settling item; the log rows take the title's wallet; the commit marks the return "Processado".
// The run's progress: position 0 and the number of items first, then the items gone through, at
// most every 50 ms and always the last.
using ProgressaoProcessamento = std::function<void(int posicao, int maximo)>;

ResultadoProcessamento ProcessaRetorno(platform::Connection& banco, double sequencialRetorno,
                                       const RespostasProcessamento& respostas, const QString& arquivoImportado = {},
                                       const std::optional<std::vector<int>>& linhasMostradas = std::nullopt,
                                       const ProgressaoProcessamento& progressao = {});

// True when some item of the return at the given lines (every item when not given) is active
// (not ignored); `baixados` tells whether the title of such an item is already written off.
bool VerificaTitulosBaixados(platform::Connection& banco, double sequencialRetorno,
                             const std::optional<std::vector<int>>& linhas, bool& baixados);

// Writes the processing log row of an item (LOG_RETORNO_ITEM, under the return's log) and returns
// its key. From the item: title, occurrence and its description, due date, addition, title and
// paid amounts; the liquidation date and the discount as DecideLogItem gives them from the item's
// account and the company's discount kind. The reason, the settled flag and the bank wallet are
// what processing made of the item (null when not given).
double CadastrarLogItem(platform::Connection& banco, double idArquivoRetorno, const QVariant& motivo = {},
                        const QVariant& liquidado = {}, const QVariant& carteiraBanco = {});

// Lookups of processing, one statement each.
// The borderô the title was negotiated in; 0 when it is in none or the title is missing.
double BuscaBorderoTitulo(platform::Connection& banco, double titulo);
// The write-off type of a title of a borderô negotiated with the factoring: the company's setting
// for that factoring, else the company's type for discounted titles; 0 when neither is set.
double TipoBaixaFactoring(platform::Connection& banco, double factoring, double empresa);
// 1 when the write-off type is a normal one (kind "N"), else 0.
int TipoBaixaNormal(platform::Connection& banco, double tipoBaixa);
// The complement an instruction takes: "D" a date, "N" a number, anything else free text.
QString TipoComplemento(platform::Connection& banco, int instrucao);
// Whether the title already holds an instruction of this code.
bool ExisteInstrucaoTitulo(platform::Connection& banco, double titulo, int instrucao);
// Dates the title's latest instruction of this code with the server's date and time: the return
// repeats an instruction the title holds rather than adding it again.
void AtualizaDataInstrucaoTitulo(platform::Connection& banco, double titulo, int instrucao);
// Records that the web service's return was processed (SITUACAO_PLUGBOLETO "Processado").
void MarcaRetornoPlugBoletoProcessado(platform::Connection& banco, double sequencialRetorno);

// Ignores (EXCLUIDO 1) the items of the return at the given lines; processing skips them.
void IgnoraItensRetorno(platform::Connection& banco, double sequencialRetorno, const std::vector<int>& linhas);

// The key of the account with this number, of the company and bank when given (0: any). No account
// or more than one: the user is told and the caller aborts.
double BuscaContaPorNumero(platform::Connection& banco, double empresa, double codigoBanco, const QString& numero);

// Whether the account may become the return's; its number when it may. Refused while the return
// has items (they were read for the old account), when it is processed or ignored, or for an
// account of another company or bank than the return's.
QString VerificaContaRetorno(platform::Connection& banco, const RetornoAtual& retorno, double sequencialConta);
// Makes the account the stored return's, under the rules of VerificaContaRetorno.
void DefineContaRetorno(platform::Connection& banco, double sequencialRetorno, double sequencialConta);

// Ticks (1), unticks (0) or inverts (-1) "Excluir" of the return's items at the given lines.
void MarcaSelecaoItensRetorno(platform::Connection& banco, double sequencialRetorno, const std::vector<int>& linhas,
                              int valor);

// Whether the occurrence-16 correction applies to the item: Itaú, occurrence 16, a rejection that
// begins with "TÍTULO NÃO REGISTRADO NO SISTEMA", the return not processed.
bool PodeCorrigirOcorrencia16(platform::Connection& banco, double idArquivoRetorno);
// Turns the item's occurrence 16 into 12 (with its description). Needs the user's right
// CORRIGE_RETORNO_COBRANCA and is audited; refused otherwise.
void CorrigeOcorrencia16(platform::Connection& banco, double idArquivoRetorno);

// Points the item to another title of the return (same company and bank), recomputes its amounts
// and title data from that title, and audits the change. Refused for a processed return or a
// title outside the return.
void AlteraTituloItemRetorno(platform::Connection& banco, double idArquivoRetorno, double novoTitulo);

// Copies each active item's title write-off date to the item when the item has none yet: after an
// import the grid shows which titles were settled before the return came. Returns the items set.
int AtualizaDataBaixaTitulos(platform::Connection& banco, double sequencialRetorno);

// Removes the return's logs (each LOG_RETORNO row with its error and item rows), but only when the
// return has no items left: the logs of a return with items are its history.
void ExcluiLogsRetornoSemItens(platform::Connection& banco, double sequencialRetorno);

// Deletes one item of a return not processed; when it was the last, the return's logs go with it.
void ExcluiItemRetorno(platform::Connection& banco, double idArquivoRetorno);

// The console's deletion rule: false when the return must stay (already ignored or processed, an
// item not ignored, or all items ignored: then the return is marked ignored); true when the return
// may be deleted. Warns why a return stays, and asks before marking one ignored.
bool ValidacaoRetornoExcluir(platform::Connection& banco, double sequencialRetorno);

} // namespace tulva::cob::retorno
