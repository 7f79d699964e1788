#pragma once

// The JSON documents sent to the boleto web service: the boleto objects of a registration, the
// print request and the body of a return upload, all built by the JSON library from the rows of
// a dataset through a field map (which column goes under which member, as which JSON type).

#include "boleto_web/ClientePlugBoleto.h"

#include <QStringList>

#include <span>

namespace tulva::platform {
class Connection;
class Dataset;
} // namespace tulva::platform

namespace tulva::boleto_web {

enum class TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

// One entry of a field map: the dataset column (empty: the member is always written with its
// empty value), the member's name and how the value is written.
struct TDeDadosParaJSON {
    const char* NomeColunaDataSet;
    const char* NomeColunaAPI;
    TJSONTipoCampo TipoDoCampoJSON;
};

// The boleto map (58 entries, the members of a boleto object in their order) and the print map
// (TipoImpressao).
std::span<const TDeDadosParaJSON> MapaBoletoPlugBoleto();
std::span<const TDeDadosParaJSON> MapaImpressaoPlugBoleto();

// The two documents a map fills differ in a few types (a floating tpNumeric is a text in a
// boleto object and a number in a print request; tpMoney is left out of a print request; the
// milliseconds of a tpDateTime follow "." or ":").
enum class DocumentoPlugBoleto { Boleto, Impressao };

// The members of the map from the dataset's current row, in map order. A column is found by
// name without regard to case; a column the dataset lacks gives "" for a text, 0 for a number,
// false for a boolean and null for a date. Texts of a boleto object have "Á" written "A".
void AdicionaMembrosPlugBoleto(Json& objeto, const platform::Dataset& dados, std::span<const TDeDadosParaJSON> mapa,
                               DocumentoPlugBoleto documento);

// The message lines of a title ("TituloMensagem01" to "TituloMensagem08"): the template with its
// tags filled (boleto::PreencheInstrucaoBoleto, the sentences of a printed boleto), line breaks
// removed, cut after each "." (up to eight sentences; text after the last "." is dropped), each
// trimmed, cut to 70 characters and folded to plain letters (RemoveAcento). An empty line keeps
// its number free.
void AdicionaMensagensPlugBoleto(Json& objeto, platform::Connection& banco, const platform::Dataset& titulos,
                                 const QString& modelo);
// The lines alone, from a template whose tags are filled.
QStringList LinhasMensagemPlugBoleto(QString texto);

// One boleto object per row of the titles, from the first, in row order: the boleto map's
// members, then the message lines from the observation dataset (reopened for each title so that
// it follows it; its OBSERVACAO_BOLETO is the template, none when it has no row). The titles are
// left at their end.
Json MontaJSONBoletosPlugBoleto(platform::Connection& banco, platform::Dataset& titulos, platform::Dataset* observacao);

// The print request: the print map's members from the current row and "Boletos", the ids.
Json MontaJSONImpressaoPlugBoleto(const platform::Dataset& dados, const QStringList& ids);

// The body of a return upload: {"Arquivo": the file, Base64}.
Json MontaJSONRetornoPlugBoleto(const QByteArray& arquivo);

} // namespace tulva::boleto_web
