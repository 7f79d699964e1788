#pragma once

#include "layouts/base/Bloco.h"
#include "layouts/base/Continuacao.h"
#include "layouts/base/ContratoImpressaoHost.h"
#include "layouts/base/EtiquetaPrograma.h"
#include "layouts/base/TrabalhoImpressao.h"

#include <QVariantHash>

#include <optional>

namespace tulva::platform {
class Connection;
class MatrixPrinter;
class Query;
} // namespace tulva::platform

namespace tulva::layouts::return_notes {

// The frame every return-note layout runs on: a layout is its parameter table and its field
// tables (LeiauteDevolucao, below). The host's returns screen calls a layout after it wrote the
// returns to print (ID_DEVOLUCAO_CLIENTE) under key 0 of TULVA.CLAUSULA_IN.
//
// One job a call: the geometry the layout sets (what it leaves alone stays the host's), Abrir,
// Setup (its answer unused); the rural property the screen holds (its six values, "0" when empty,
// bound into the header query in place of the customer's address; an id that matches none leaves
// the customer's); then every selected return, one a page, Novapagina between them: title,
// nature and party; the items from the layout's first item line (products; the referred notes'
// discounts but "ES"; item observations through ImprimeLinhas), a blank line and the entry
// note's observations in pieces; the item limit over item rows and observation lines; taxes and
// carrier; the references; the stub; the marking (SITUACAO "I", NUMERO_NOTA_ENTRADA, the
// company's SEQUENCIA_NOTA) unless the return stands at "I" or "C"; Fechar.
//
// Every return's marking is the job's one unit (platform::Transaction: a savepoint inside the
// host's open transaction), kept only when Fechar answers that the job left for the print
// system. A return over the item limit drops the job unprinted and the unit with it, then shows
// "A nota possui mais itens que o permitido!" and ends with the silent abort; any other failure
// drops the job and the unit and raises: nothing of a failed call is printed or marked.

// The returns screen (null allowed: no rural property, no current return) and the printer a
// layout prints on, as the host or a handing-over layout gives them.
struct ChamadaDevolucao {
    TelaDevolucoesHost* tela = nullptr;
    platform::MatrixPrinter& impressora;
};

using RotinaDevolucao = void (*)(const ChamadaDevolucao& chamada);

struct LeiauteDevolucao;

// A return's pages as a form prints them itself (a form whose returns run over several pages):
// the frame's header row of the return, its reference query (ImprimeReferencias) and its items
// query, prepared once a call from the form's text (LeiauteDevolucao::textoItens), not yet bound;
// what the form keeps from one return of the call to the next. It answers the number the return
// is marked with.
struct NotaDevolucao {
    platform::MatrixPrinter& impressora;
    const LeiauteDevolucao& leiaute;
    platform::Query& nota;
    platform::Query& referencias;
    platform::Query& itens;
    QVariantHash& chamada;
};
using CorpoDevolucao = double (*)(const NotaDevolucao& nota);

// The header query's select list: the whole one; without the two ICMS substitution columns; or
// without those and HORA_ENTRADA.
enum class Cabecalho { Completo, SemSubstituicao, Simples };

struct LeiauteDevolucao {
    Geometria geometria;
    Cabecalho cabecalho = Cabecalho::Completo;
    std::optional<EtiquetaPrograma> etiqueta = std::nullopt; // every statement opens with the layout's tag
    int primeiraLinhaItem = 0;
    int limiteItens = 20;                     // item rows plus observation lines
    int colunaObservacao = 0, larguraObservacao = 0;
    int colunaImprimeLinhas = 0;              // the item observations' column
    int primeiraReferencia = 0, ultimaReferencia = 0; // the label's line, the last note's; 0: none
    int colunaReferencias = 0;
    Bloco cabecalhoNota;                      // title, nature, party: from the header row
    Bloco produto;                            // a product line: from the items row, at `item`
    Bloco desconto;                           // a discount line
    Bloco rodape;                             // taxes, carrier: from the header row
    Bloco canhoto = {};                       // the stub: from the header row
    // The stub's item list: the items read again from the first, row k on line
    // primeiraLinhaCanhoto + k, a product row printing this block, any other row its line empty.
    std::optional<Bloco> canhotoItens = std::nullopt;
    int primeiraLinhaCanhoto = 0;
    // A form that prints a return's pages itself; the frame keeps the job, the header query and
    // the marking.
    CorpoDevolucao corpo = nullptr;
    // The returns screen's print dialog first (the call ends when it is not confirmed); then
    // Abrir and the dialog of `abertura` (Setup, its answer unused, unless the form says none).
    bool dialogoDaTela = false;
    Dialogo abertura = Dialogo::SetupSemResposta;
    // The marking's condition read from the entry note's SITUACAO instead of the return's.
    bool marcaPelaNotaEntrada = false;
    QString (*textoItens)(const LeiauteDevolucao&) = nullptr; // the form's items query; none: the frame's
};

// The items query's two parts (products, then the discounts) without their order, under the
// layout's tag: a form that orders them its own way wraps them.
QString TextoItensDevolucao(const LeiauteDevolucao& leiaute);

// The references of the return `devolucao`: the label on the layout's first reference line, then
// one referred note a line up to its last.
void ImprimeReferencias(const NotaDevolucao& nota, const QVariant& devolucao);

// Runs the frame for one call.
void ImprimeNotasDevolucao(const ChamadaDevolucao& chamada, const LeiauteDevolucao& leiaute);

// The frame's pieces for the forms that run a cycle of their own: the header query of the
// selection opened on `notas` (the rural property the screen holds read and bound as above; its
// rows also carry the return's own OBSERVACAO and the customer's own RAZAO_SOCIAL_CADASTRO and
// CGC_CADASTRO), by return or by entry-note number; the marking statement (parameters `nota`,
// `empresa`, `id_devolucao_cliente`); the referred notes (NOTA_SAIDA, DATA_EMISSAO; parameter
// `id_devolucao_cliente`); each under the layout's program tag when it has one.
// A form that prints the customer's own name and document (RAZAO_SOCIAL_CADASTRO, CGC_CADASTRO)
// asks for EntidadeCabecalho::Opcional: a customer without an entity still prints (its entity's columns
// empty); the others need the entity and leave such a customer out.
enum class OrdemCabecalho { PorDevolucao, PorNotaEntrada };
enum class EntidadeCabecalho { Obrigatoria, Opcional };
void AbreCabecalho(platform::Connection& banco, platform::Query& notas, const ChamadaDevolucao& chamada,
                   Cabecalho cabecalho, std::optional<EtiquetaPrograma> etiqueta = std::nullopt,
                   OrdemCabecalho ordem = OrdemCabecalho::PorDevolucao,
                   EntidadeCabecalho entidade = EntidadeCabecalho::Obrigatoria);
QString TextoMarcacaoDevolucao(std::optional<EtiquetaPrograma> etiqueta = std::nullopt);
QString TextoReferenciasDevolucao(std::optional<EtiquetaPrograma> etiqueta = std::nullopt);

// The CEP as a continued page's header prints it: its first five digits, "-" and the next three
// (the digits of a CEP stored with its hyphen, so that it never prints twice).
QString CepComHifen(const QString& cep);

// The time of day of an entry's DATA_ENTRADA as "hh:mm:ss"; empty when the value carries no time
// part (not a date and time, or exactly midnight: a date entered without its time).
QString HoraDaEntrada(const QVariant& dataEntrada);

// The items of a return, one a row (`produto`), a row's OBSERVACAO (its lines joined) on a second
// line at `colunaObservacao` cut to `larguraObservacao`; each row counted on the continuation pages
// by the lines it takes and its VALOR_TOTAL_PRODUTO, the page broken before a row that does not fit.
void ImprimeItensComObservacao(platform::MatrixPrinter& impressora, EstadoNota& estado, PaginasNota& paginas,
                               platform::Query& itens, const Bloco& produto, double numero, int colunaObservacao,
                               int larguraObservacao);

// The return's own observation (its lines joined) in three pieces of `largura` from `linha` at
// `coluna`, one a line; an empty piece prints nothing.
void ImprimeObservacaoDevolucao(platform::MatrixPrinter& impressora, const QString& observacao, int linha, int coluna,
                                int largura);

// The company of a return: that of the first outgoing note it refers to, 0 without one.
double EmpresaDaDevolucao(platform::Connection& banco, double devolucao,
                          std::optional<EtiquetaPrograma> etiqueta = std::nullopt);

// The body of an export (src/libraries/tulvafat/Exports.inc): the returns screen and the host's
// printer as the host hands them, the call printing on a printer of the library's made from the
// host's; a missing printer is refused with platform::Error.
void ChamaDoHost(RotinaDevolucao rotina, void* tela, void* impressora);

} // namespace tulva::layouts::return_notes
