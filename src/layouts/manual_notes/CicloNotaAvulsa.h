#pragma once

#include "layouts/base/Bloco.h"
#include "layouts/base/EtiquetaPrograma.h"
#include "layouts/base/RotinasNota.h"
#include "layouts/base/TrabalhoImpressao.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tulva::platform {
class Connection;
class Dataset;
class Statement;
class MatrixPrinter;
class Query;
} // namespace tulva::platform

namespace tulva::layouts::manual_notes {

// The frame every manual-note layout runs on: a layout is its description (below) and its body,
// the blocks of one note. A layout is called by the host (or handed over by another layout) with
// its owner and the printer to print on, after the caller wrote the notes to print under key 0 of
// TULVA.CLAUSULA_IN.
//
// The run, one job a call:
//   1. the company query: the highest CODIGO_EMPRESA of the selection (no ORIGEM filter; none
//      reads 0); when it is one of the layout's hand-over codes, that layout prints the whole
//      selection with the same two arguments and this one ends with the silent abort, before it
//      opened anything;
//   2. the gate: the manual-note list's PrintDialog1 when the list is open, else a printer dialog
//      of its own (not confirmed: nothing opened, printed or written); its queue and copies become
//      the job's;
//   3. the geometry the layout sets (what it leaves alone stays the host's), Abrir, then Setup
//      where the layout has it (its answer unused, or, with setupConfirma, not confirmed: nothing
//      printed or written);
//   4. the notes of the layout's header query, one a sheet, Novapagina between them, each with its
//      state fresh: the number (the note's, or the form serial: with controla_formulario 0 the
//      company's next number reserved, its NOTA_SAIDA_SEQUENCIA row locked until the job ends),
//      the body, and the marking (SITUACAO "I", the number, the titles renumbered, the company's
//      sequence never lowered) unless the note was printed already ("I": printed with its stored
//      number, nothing written);
//   5. Fechar.
// Every note's writes are the job's one unit (platform::Transaction: a savepoint inside the
// caller's open transaction), kept only when Fechar answers that the job left for the print system;
// a preview, a refused job or any failure keeps nothing, so no note stays marked unprinted. A
// failure drops the job unprinted (no half-filled fiscal form); a note the body refuses
// (NotaRecusada, the one-page body limit) ends the run with its message (information box) and the
// silent abort, after the job and its unit ended.
// Selected manual notes the header query leaves out (no customer entity, no category) are named
// in one information box after the job ("Notas não impressas (cadastro incompleto): ...").

// The printer a layout export prints on and its owner, as the host or a handing-over layout gives
// them.
struct Chamada {
    void* dono = nullptr;
    platform::MatrixPrinter& impressora;
};

using RotinaLeiaute = void (*)(const Chamada& chamada);

// A hand-over: when the highest company of the selection is `empresa`, `rotina` prints the run.
struct Repasse {
    double empresa;
    RotinaLeiaute rotina;
};

// The printed number: the note's own NOTA_SAIDA, or the form serial under controla_formulario 0
// (`Formulario`), or the form serial under any other value of it, Null included, and the note's
// own number under 0 (`FormularioForaDoControle`, the forms that number themselves only when the
// plant does not control its forms), or the form serial whatever the setting (`FormularioSempre`).
enum class Numeracao { DaNota, Formulario, FormularioForaDoControle, FormularioSempre };

// Whether controla_formulario is 0: the setting compared with the integer 0; Null, no settings
// row, a text and any other value are not.
bool ControlaFormularioZero(platform::Connection& banco);

// How a sheet's number prints: "000000" (all digits of a longer number), or its last six
// characters when it has more than six.
QString NumeroImpresso(double numero);

// The marking of a note printed, one routine with its options: SITUACAO "I" always; NOTA_SAIDA
// set to the number (`gravaNumero`), UF set to the customer's (`uf` not null); the note's titles
// renumbered to the number followed by the old number's part from its first "-" (a title without
// "-" becomes the number alone); the company's SEQUENCIA_NOTA moved up to the number, never
// lowered (`sequencia`). `curta`: the mark alone. `etiqueta`: the statements open with the
// layout's program tag, as its other statements do. `uf`: the frame passes the note's
// UF_CLIENTE to the marking. `serieU`: a note whose serial was drawn stores it in NOTA_SAIDA with
// SERIE "U" and moves the sequence up, its titles left as they are; a note under its own number
// gets the mark alone.
struct OpcoesMarcacao {
    bool gravaNumero = false;
    bool sequencia = true;
    bool curta = false;
    bool uf = false;
    bool serieU = false;
    std::optional<EtiquetaPrograma> etiqueta{};
};

// When a note is marked: after its body (every note not printed already), or as soon as its
// form serial is drawn, before its sheet (only a note whose serial was drawn: under the note's own
// number nothing is written), or both (`ComASerieEDepois`: the marking with the serial drawn, then
// after the body of every note not printed already the mark alone, SITUACAO "I"). In the job's
// unit.
enum class MomentoMarcacao { DepoisDoCorpo, ComASerie, ComASerieEDepois };
class MarcacaoNota {
public:
    MarcacaoNota(platform::Connection& banco, OpcoesMarcacao opcoes);
    ~MarcacaoNota();
    // `sorteada`: the number is a serial drawn for the note (read by `serieU`).
    void Marca(const QVariant& sequencialNota, const QVariant& empresa, double numero, const QVariant& uf = {},
               bool sorteada = false);

private:
    platform::Connection& banco_;
    const OpcoesMarcacao opcoes_;
    std::unique_ptr<platform::Statement> nota_, titulos_, sequencia_; // prepared at the first note
};

struct DescricaoLeiauteAvulsa {
    Geometria geometria{};
    bool dialogoNotaAvulsa = false; // the gate: the list's PrintDialog1 (or one of its own)
    bool setup = false;             // Setup after Abrir (after the dialog too), its answer unused
    // Setup after Abrir whose answer counts: not confirmed, the run ends with nothing printed or
    // written (in place of `setup`, no dialog of the list).
    bool setupConfirma = false;
    // A preview the user may print from (Geometria::previa on, its print button active): the job's
    // unit kept only when it is printed from the preview, so a preview closed unprinted numbers and
    // marks nothing.
    bool previaImprime = false;
    Numeracao numeracao = Numeracao::DaNota;
    bool pulaMilhao = false;        // the serial skips a number ending in six zeros
    std::optional<EtiquetaPrograma> etiquetaReserva{}; // the serial's statement opens with the layout's tag
    std::vector<Repasse> repasses{};
    // The header query: one row per note, selecting from the selection (key 0) and ORIGEM 'M'.
    QString textoNotas{};
    // The values the header query binds, given before it opens (none when not set).
    std::function<void(platform::Query&)> parametrosNotas{};
    OpcoesMarcacao marcacao{};
    MomentoMarcacao momentoMarcacao = MomentoMarcacao::DepoisDoCorpo;
    bool horaLocal = false; // HORA_SAIDA from the workstation's clock (HoraLocal), not the server's
};

// One note as the body prints it.
class NotaAvulsa {
public:
    NotaAvulsa(platform::MatrixPrinter& impressora, platform::Dataset& nota, double numero)
        : impressora(impressora), nota(nota), numero(numero)
    {
    }

    platform::MatrixPrinter& impressora;
    platform::Dataset& nota; // the header query, on the note
    EstadoNota estado;
    const double numero;     // the printed number

    void Imprime(const Bloco& bloco, const platform::Dataset& linha) const;
    void Imprime(const Bloco& bloco) const { Imprime(bloco, nota); }
};

using CorpoLeiauteAvulsa = std::function<void(NotaAvulsa&)>;

// Runs the frame for one call.
void ImprimeNotasAvulsas(const Chamada& chamada, const DescricaoLeiauteAvulsa& leiaute, const CorpoLeiauteAvulsa& corpo);

// The highest company code of the selection (key 0), 0 when there is none.
double EmpresaDaSelecao(platform::Connection& banco);

// The body of an export (src/libraries/tulvafat/Exports.inc): the owner and the host's printer (an
// ImpressoraHost of layouts/base/ContratoImpressaoHost.h) as the host hands them, the call printing
// on a printer of the library's made from the host's; a missing printer is refused with
// platform::Error.
void ChamaDoHost(RotinaLeiaute rotina, void* dono, void* impressora);

} // namespace tulva::layouts::manual_notes
