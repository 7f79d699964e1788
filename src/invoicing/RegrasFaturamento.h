#pragma once

#include "platform/Connection.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::invoicing {

// The rules behind the invoicing windows' handlers, apart from the windows.

// "&Multi CTe" works on exactly one selected romaneio: the warning for none or several.
std::optional<QString> RecusaMultiCTe(int selecionados);

// Trip monitoring needs a selected romaneio and, for each selected romaneio whose type is not
// "I", every NF-e authorised. `pendentes` counts the selected romaneios that fail the second.
std::optional<QString> RecusaMonitoramento(int selecionados, int pendentes);

// The "T" branch of the monitoring layout: a romaneio waiting ("P") goes back to 0 before the
// monitoring window opens. One unit.
void ReiniciaMonitoramento(platform::Connection& banco, double romaneio);

// Companies of these lines of business keep the selected notes under key 0 of TULVA.CLAUSULA_IN;
// the others in the browser's text `clausula_in`.
bool NotasNaChaveZero(const QString& ramoAtividade);

// The boleto print window: the bank whose print routine "&Imprimir" calls and whose titles it
// prints. The typed bank when it is not 0; with 0, the one bank of the selected notes' titles
// (`bancosSelecionados`, one entry a selected row). Refused: no row selected, or bank 0 with
// rows of several banks selected.
struct BancoBoletos {
    double banco = 0;
    std::optional<QString> recusa;
};
BancoBoletos BancoImpressaoBoletos(double bancoDigitado, const QList<double>& bancosSelecionados);
inline QString RecusaSemNotaBoleto() { return QStringLiteral("Selecione alguma Nota para poder imprimir o boleto!!!"); }
inline QString RecusaBancoZeroBoleto() { return QStringLiteral("Não é possível imprimir os boletos para o banco 000!!!"); }

// The first pre-printed boleto's number and its confirmation: refused when 0, when the two
// differ (the window clears both then) or, for "FRIG" and "SOAP" companies, when the number
// written with eleven zeros of mask is not exactly 11 digits.
enum class RecusaPrimeiroBoleto { Nenhuma, SemNumero, NaoConfere, Invalido };
RecusaPrimeiroBoleto VerificaPrimeiroBoleto(double primeiro, double confirmacao, const QString& ramoAtividade);
QString TextoRecusaPrimeiroBoleto(RecusaPrimeiroBoleto recusa);

// The number typed in "Formulário Inicial"; empty when the text is not a number.
std::optional<double> NumeroFormulario(const QString& texto);

// Whether "&Nota Fiscal" calls the configured layout: only without electronic notes, or with them
// in environment 2, and only when no form number is asked for or its dialog was confirmed.
bool ChamaLeiauteNota(int utiliza_nfe, int tipo_ambiente, double controla_formulario, bool formularioConfirmado);

// The browser's padding routines: the text left-padded with blanks (RetRec) or zeros (RetZero) to
// `largura`, unchanged when it is that long or longer.
QString RetRec(const QString& texto, int largura);
QString RetZero(const QString& texto, int largura);

// The browser's freight button: "Gerar CTRC" while some note of the romaneio, neither cancelled
// nor refused, has no freight bill (TULVA_PEC.FRETE_CTRC); else "CTRC", which opens the options.
QString LegendaFrete(bool notaSemFrete);
QString LegendaFrete(platform::Connection& banco, double romaneio);
inline QString LegendaGerarCTRC() { return QStringLiteral("Gerar CTRC"); }

// The register of a romaneio's freight bills opens on the company of its first bill (the earliest
// issue date), from that date on; a romaneio without bills, on the company given and today.
struct PeriodoFretes {
    double empresa = 0;
    QDate inicial;
};
PeriodoFretes PeriodoFretesRomaneio(platform::Connection& banco, double romaneio, double empresaNotas, const QDate& hoje);

// A title made from a note is numbered after it: the note's number, "-" and its counter.
QString NumeroTituloDaNota(const QVariant& nota, int contador);

// What printing a note records. Each is one unit on the connection: a transaction of its own, or a
// savepoint inside the caller's, which stays open; the caller's work is never committed here.
// A title's number becomes `nota` followed by the part of its old number from its "-" (a number
// without "-" becomes `nota` alone).
//
// AtualizaTitulo: every title of the order related to this note or to no note, renumbered.
void AtualizaTitulo(platform::Connection& banco, const QVariant& nota, const QVariant& pedido, const QVariant& notaSaida);
// AtualizaNotaC: the note printed (SITUACAO 'I', its series, species and number), the order's
// DATA_IMPRESSAO_NOTA now, its titles renumbered as AtualizaTitulo, the company's
// NOTA_SAIDA_SEQUENCIA at `nota`, the note's current-account entries given `nota` as document.
void AtualizaNotaC(platform::Connection& banco, const QVariant& serie, const QVariant& especie, const QVariant& nota,
                   const QVariant& notaSaida, const QVariant& pedido, const QVariant& empresa);
// AtualizaNota: as AtualizaNotaC with series '1' and the species kept, the advance titles
// (TITULO_ADIANTAMENTO 1) keeping their number, and no current-account entries.
void AtualizaNota(platform::Connection& banco, const QVariant& nota, const QVariant& empresa, const QVariant& pedido,
                  const QVariant& notaSaida);
// AtualizaNotaSerie: the note printed (SITUACAO 'I') with the series given, the order's
// DATA_IMPRESSAO_NOTA now; its number, titles and the company's sequence untouched (the forms
// that print a note under its own stored number). Both statements open with `etiqueta` (a
// layout's program tag; empty: untagged).
void AtualizaNotaSerie(platform::Connection& banco, const QVariant& serie, const QVariant& notaSaida, const QVariant& pedido,
                       const QString& etiqueta = QString());

} // namespace tulva::invoicing
