#pragma once

#include "layouts/base/Bloco.h"
#include "layouts/base/EtiquetaPrograma.h"
#include "layouts/base/RotinasNota.h"
#include "layouts/base/TrabalhoImpressao.h"
#include "platform/printing/MatrixPage.h"

#include <QList>

#include <functional>
#include <optional>

namespace tulva::platform {
class Connection;
class Dataset;
class MatrixPrinter;
class Query;
} // namespace tulva::platform

namespace tulva::invoicing {
class TF_Nota_Faturada;
} // namespace tulva::invoicing

namespace tulva::layouts::outgoing_notes {

// The cycle every outgoing-note layout runs on the invoiced-notes browser it is handed: a layout
// is its description (below) and its body, the blocks of one note.
//
// The call: the page geometry set on the layout's printer; the note cursor Q_Imprime_Nota opened
// on sql_impressao with the selection, in ascending stored note number. Each note, its writes
// one unit (TrabalhoImpressao: the job's, in a one-job layout):
//   1. the job opened and the printer dialog asked (a job per note: a dialog not confirmed leaves
//      the note unprinted and unrecorded, and the next note asks again);
//   2. the form number: with controla_formulario 0 the company's next number reserved
//      (ReservaNumeroFormulario, its row locked until the unit ends) into numero_nota_inicial;
//      otherwise the number the browser holds;
//   3. the body prints the note (NotaImpressa's steps: the titles, items and observations);
//   4. the recording, unless its guard says no (a preview, a note already printed "I");
//   5. the job ended: printed, the unit kept only when the job left for the print system, so a
//      note is recorded exactly when its form printed; previewed, the unit kept (the titles'
//      numbers) and nothing recorded. A recorded note kept advances numero_nota_inicial when the
//      browser supplies the numbers.
// A failure drops the job unprinted (no half-filled fiscal form) and its unit; numero_nota_inicial
// goes back to the number of the first note not kept; the notes kept before stay. A note the body
// refuses (NotaRecusada: its row limit) ends the call with its message and a silent abort, after
// its job and unit ended. Later layouts add options here, never a second cycle.

// The page geometry of the layout's printer: the kit's Geometria (base/TrabalhoImpressao.h).

enum class Trabalho {
    PorNota,     // a job, a dialog and a unit per note
    UmParaTodos, // one job after one dialog, Novapagina between notes, one unit
    // The window's printer dialog once, before anything (not confirmed: the call ends and nothing
    // is set, opened or written); then a job and a unit per note, asking nothing and never a
    // preview, on the printer and copies chosen.
    PorNotaAposDialogo,
};
// What a dialog not confirmed does: the note skipped (the next asks again), the call ended, or
// the call ended with the silent abort (platform::Abort). In a one-job layout the dialog is asked
// before the note cursor opens, and a dialog not confirmed leaves nothing printed or written.
enum class Cancelamento { PulaNota, Encerra, Aborta };
// The notes of the call: key 0 of TULVA.CLAUSULA_IN, or the browser's list clausula_in, read
// as numbers and bound as one array (SelecaoClausulaIn.h): a list holding anything else is
// refused before the call opens anything, an empty one prints nothing.
enum class Selecao { ChaveZero, ClausulaIn };
// What the titles of a note are renumbered to before they print: the order's sequential, or the
// form number.
enum class NumeroTitulos { Pedido, Formulario };
// The recording block: AtualizaNotaC (the category's series and species, the current-account
// documents), AtualizaNota (series "1", the advance titles kept), or Situacao: the note marked
// printed ("I") alone, with series "U" too when the browser supplies the numbers (its number,
// titles and the company's sequence untouched); SerieParametros: AtualizaNotaSerie, the note
// marked printed with the series of its company's sales parameters (SerieNota.h) and the order's
// print date, its number untouched.
// SerieInformada: the same with the series as the parameters hold it (SerieInformada); a company
// without one is told so (MensagemSemSerie) and the call ends with the silent abort, that note's
// job dropped and nothing of it recorded, the notes before it kept.
enum class Gravacao { AtualizaNotaC, AtualizaNota, Situacao, SerieParametros, SerieInformada };
// When the form number is taken and the note recorded:
//   DepoisDosBlocos: steps 2 and 4 above; a note already printed ("I") prints the current number.
//   AntesDosBlocos: only with controla_formulario 0, the reservation and the recording come
//     before the note's blocks, in the same unit (kept only when the job leaves); a note already
//     printed prints its stored number and is neither reserved nor recorded. With
//     controla_formulario above 0 nothing is recorded, and the browser's number goes on by one a
//     note printed.
//   DaNota: as DepoisDosBlocos, but with controla_formulario 0 the form number is the note's own
//     stored number, nothing reserved.
//   Armazenada: the form number is always the note's own stored number, nothing reserved, and the
//     browser's number never goes on (it is left at the last note's number).
enum class Numeracao { DepoisDosBlocos, AntesDosBlocos, DaNota, Armazenada };

struct DescricaoLeiaute {
    platform::MatrixPrinter invoicing::TF_Nota_Faturada::*impressora = nullptr; // the browser's RDprint...
    Geometria geometria{};
    Trabalho trabalho = Trabalho::PorNota;
    Dialogo dialogo = Dialogo::Setup;
    Cancelamento cancelamento = Cancelamento::PulaNota;
    Selecao selecao = Selecao::ChaveZero;
    // The note cursor's text: the layout's own select (ending in its WHERE, columns named as the
    // browser's) in place of sql_impressao; null: sql_impressao.
    const char* textoNotas = nullptr;
    const char* aliasNota = "NOTA_SAIDA"; // the note table's name in that text
    Numeracao numeracao = Numeracao::DepoisDosBlocos;
    bool pulaMilhao = false; // the reservation skips a number ending in six zeros
    // The reservation's statement opens with this program tag; none: untagged, as most forms run it.
    std::optional<EtiquetaPrograma> etiquetaReserva{};
    NumeroTitulos numeroTitulos = NumeroTitulos::Pedido;
    Gravacao gravacao = Gravacao::AtualizaNotaC;
    // Gravacao::SerieParametros: the series' statement opens with this program tag.
    std::optional<EtiquetaPrograma> etiquetaSerie = std::nullopt;
    bool gravaPrevia = false;   // the guard: a previewed note is recorded too
    bool gravaImpressa = false; // the guard: a note already printed ("I") is recorded again
    // Numeracao::DepoisDosBlocos with controla_formulario 0: a note already printed ("I") shows
    // its own stored number and reserves none (unset: it shows the next number).
    bool impressaNumeroDaNota = false;
    // The preview's print button left as it is (a job per note): a note is recorded only when its
    // job left, printed from the preview included, after the job ended and in a unit of its own,
    // so that nothing waits on the preview; a preview closed records nothing.
    bool previaImprime = false;
    // Before each note's job opens, the printer's port is the one of the note's billing type
    // (layouts/base/PortaFaturamento.h: ESPECIE and CATEGORIA_PEDIDO_NOTA); a type without a port
    // ends the call with the silent abort, the notes before it printed and recorded.
    bool portaFaturamento = false;
    // The port's statement and the recording's statements open with this program tag; none:
    // untagged, as most forms run them.
    std::optional<EtiquetaPrograma> etiquetaPortaGravacao = std::nullopt;
};

// One note as the body prints it.
class NotaImpressa {
public:
    NotaImpressa(invoicing::TF_Nota_Faturada& notas, platform::MatrixPrinter& impressora, const DescricaoLeiaute& leiaute,
                 bool previa, QString calculoFaturamento);

    invoicing::TF_Nota_Faturada& notas;   // the browser, with its queries and fields
    platform::MatrixPrinter& impressora;
    platform::Query& nota;                // Q_Imprime_Nota, on the note
    EstadoNota estado;
    const bool previa;
    const QString calculoFaturamento;     // the setting, for the layouts that choose by it

    // The block from a row: its items at the current line, the form number numero_nota_inicial.
    void Imprime(const Bloco& bloco, const platform::Dataset& linha) const;
    void Imprime(const Bloco& bloco) const;

    // The receivables step: a note not printed yet has its order's titles renumbered first (to
    // the order's sequential or the form number, the part from "-" kept); a note in "I" keeps
    // its titles' numbers. Then Q_Fatura opened on the note.
    platform::Query& AbreFatura();
    // Q_Fatura opened on the note, its titles' numbers as they are.
    platform::Query& AbreFaturaComoEsta();
    // The items step: Q_Item_Nota closed, given the text of `texto` (its own when null), opened
    // on the note.
    platform::Query& AbreItens(const platform::Query* texto = nullptr);
    // The observations step: Q_Observacao given the text of Q_ObservacaoMarchant when the
    // romaneio has marchant orders or is distributed, else Q_Observacao_MetodoC, opened on the
    // note (AbreObservacoes; given `texto`, that query's text always); ImprimeObservacoes then
    // prints each row's OBSERVACAO through ImprimeObservacao from the current line on.
    platform::Query& AbreObservacoes(const platform::Query* texto = nullptr);
    // The same rule choosing between the layout's own two texts (each bound on
    // sequencial_nota_saida) in place of the browser's.
    platform::Query& AbreObservacoes(const QString& textoMetodoC, const QString& textoMarchant);
    void ImprimeObservacoes(int largura, int coluna);
    // Q_Parametros re-opened for the session's company.
    platform::Query& AbreParametros();
    // Q_Frete re-opened on the note for a freight type of the order, bound as text.
    platform::Query& AbreFrete(const QString& tipoFrete);
    // Q_PesoNota and Q_Resumo re-opened on the note.
    platform::Query& AbrePesoNota();
    platform::Query& AbreResumo();

private:
    platform::Query& AbreObservacoesTexto(const QString& texto);
    const DescricaoLeiaute& leiaute_;
};

using CorpoLeiaute = std::function<void(NotaImpressa&)>;

// The call's notes restricted by their company (NOTA_SAIDA.CODIGO_EMPRESA), the codes bound as
// one array: only those companies' notes, or every note but theirs (a note without a company
// among them). A layout that hands some notes over to another form prints the rest through it.
struct FiltroEmpresas {
    enum class Modo { Apenas, Exceto };
    Modo modo = Modo::Apenas;
    QList<int> empresas;
};

// The companies of the call's selection (key 0), each once, in note order: what a layout that
// hands some companies' notes over to another form looks at.
QList<int> EmpresasDaSelecao(platform::Connection& banco);

// Runs the cycle over the browser's selection, restricted by the filter when one is given.
void ImprimeNotas(invoicing::TF_Nota_Faturada& notas, const DescricaoLeiaute& leiaute, const CorpoLeiaute& corpo,
                  const std::optional<FiltroEmpresas>& filtro = std::nullopt);

// The fiscal-stamp line ("ESTA NF ACOMPANHA SELO FISCAL N. " and the note's SELO_FISCAL) by
// Q_Parametros as it stands when the note begins (the browser's company for the first note, the
// session's, reopened by the note before, for the later ones); empty unless it uses the stamp.
QString LinhaSeloFiscal(const invoicing::TF_Nota_Faturada& notas, const platform::Query& nota);

// The browser a layout export is handed: its argument is the address of a variable holding the
// browser form; anything else is refused with platform::Error.
invoicing::TF_Nota_Faturada& NotasDoArgumento(void* argumento);

// The note cursor's text: the browser's design text (or the layout's own), the selection's
// condition and the order by stored number; the pieces are code's own texts, never a value (the
// list clausula_in is the bound parameter :clausula_in).
// A company filter adds its condition on the bound parameter :empresas. The conditions and the
// order name the note's table by aliasNota, the text's name for it.
QString TextoCursorNotas(const QString& sqlImpressao, Selecao selecao,
                         std::optional<FiltroEmpresas::Modo> filtro = std::nullopt, const char* aliasNota = "NOTA_SAIDA");

} // namespace tulva::layouts::outgoing_notes
