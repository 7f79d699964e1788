#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>

namespace tulva::platform {
class Connection;
}

namespace tulva::boleto_issuing {

// A boleto just written as a PDF file, with the texts printed on it, as the run records it.
struct BoletoGerado {
    QString Arquivo;           // full name of the PDF file
    QString Origem;            // "A" automatic, "M" manual
    double SequencialTitulo = 0;
    double Valor = 0;          // the boleto's value
    QString Justificativa;     // the user's reason for the (re)generation; empty is stored as null
    QString LinhaDigitavel;
    std::array<QString, 8> Instrucoes; // the eight instruction lines as printed
    QString LocalPagamento;
    QStringList Mensagem;      // the whole instruction list
};

// Records the boleto. For a credit-bureau item (idSerasaPefinItem not 0) the file, its name, the
// typeable line, the eight lines and the payment place overwrite the item's row of
// TULVA_FIN.SERASA_PEFIN_ITEM, and nothing else is written; an item that matches no row is an
// error. Otherwise a row is added to the title's boleto history TULVA_FIN.TITULO_RECEBER_BOLETO
// (the file's bytes and name, the database user and time, origin, value, lines, the whole list
// with every line ended by CR LF, the justification) and the title keeps the typeable line
// (TITULO_RECEBER.LINHA_DIGITAVEL_BOLETO).
// The writes are one unit (a savepoint when the caller has a transaction, which decides; else a
// transaction of their own). A missing or unreadable file or a database error raises, and
// nothing is written.
void GravaBoletoGerado(platform::Connection& banco, double idSerasaPefinItem, const BoletoGerado& boleto);

// True when the title has a recorded boleto. A database error raises.
bool BoletoJaGerado(platform::Connection& banco, double sequencialTitulo);

// "Tit" + the title key as a plain number + the moment's digits (ddMMyyyyHHmmss) + ".pdf".
QString NomeArquivoBoletoPadrao(double sequencialTitulo, const QDateTime& momento = QDateTime::currentDateTime());
// The file name a recorded NOME_ARQUIVO may give inside the private boleto folder: its last part
// only (after any "/" or "\"), the characters a file name may not hold replaced, ending in
// ".pdf"; empty when nothing usable is left (an empty name, "." or "..").
QString NomeArquivoBoletoSeguro(const QString& nomeArquivo);

// Writes the title's current boleto (the latest DATA_CRIACAO, then the highest key) into the
// private boleto folder (boleto::PastaPdfBoleto) under its recorded name made safe
// (NomeArquivoBoletoSeguro), or the default name when none is left, and returns the file's full
// name; empty when the title has no boleto or the file cannot be written. The same title loaded
// twice writes the same file again. A failing query raises.
QString carregarBoleto(platform::Connection& banco, double sequencialTitulo);

// Opens (visualizar) or prints the title's current boleto; false when there is none or anything
// fails.
bool ImprimeBoletoGerado(platform::Connection& banco, double sequencialTitulo, bool visualizar);

// Merges the listed PDF files, in list order, into a file of this run's own in the private
// boleto folder and opens it (the user's document emission mode MODO_EMISSAO_DOCUMENTO_EDOC is
// "V", or imprimir is 0) or prints it. Returns the merged file's full name; empty when anything
// fails (database, merge, opener): nothing is shown.
QString ImprimeBoletosGerados(platform::Connection& banco, const QStringList& boletos, int imprimir);

} // namespace tulva::boleto_issuing
