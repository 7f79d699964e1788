#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>

namespace tulva::platform {
class Connection;
class Dataset;
} // namespace tulva::platform

namespace tulva::payables::banks {

// The bank register's rules as functions over the bank row and the database, apart from its
// windows.

// The layouts a bank's supplier-payment file may follow ("Leiaute").
extern const QStringList kLeiautesPagfor;

// The columns a bank row is written with, in the order of the insert; CODIGO_BANCO first. The
// register's update statements are made from this list; the columns read with the row and kept
// by other windows are not in it.
extern const QStringList kColunasGravadas;

// A new bank: not a correspondent, boletos numbered by the bank ("B") with the title's number
// as the document ("T"), every line, column and quantity of the cheque layout 0 (the second and
// third cheques' columns too), a year of 4 digits, "BOM PARA " before a due date, the payment
// file in "CNAB 240" starting at number 1.
void NovoBanco(platform::Dataset& banco);
// Before a bank row is posted: a first remittance number below 1 (empty or not a number counts
// as 0) becomes "1".
void AntesDeGravarBanco(platform::Dataset& banco);

// Whether the bank has a homologated boleto account: a current account of one of its agencies
// with a homologation row, or an account of the bank that is the correspondent account of such
// an account. Its code and name are then kept as they are.
bool BancoHomologado(platform::Connection& banco, const QVariant& codigoBanco);

// What an ISPB code keeps of a typed text: its digits, at most 8.
QString FiltraIspb(const QString& texto);

// One of the seven dialogs that place a part of the cheque: its button on the drawn cheque,
// the dialog's class name and caption, its line and column fields and its extra control.
enum class ExtraCheque { Nenhum, QuantidadeCasasAno, DescricaoVencimento };
struct DialogoCheque {
    const char* botao;
    const char* textoBotao;
    const char* classe;
    const char* titulo;
    const char* linha;
    const char* coluna;
    ExtraCheque extra;
};
extern const std::array<DialogoCheque, 7> kDialogosCheque;
// The dialog of a button (b_valor ... btVencimento); nullptr for any other name.
const DialogoCheque* DialogoDoBotao(const QString& botao);

// The check of a statement row's credit ('C') or debit ('D') history: empty when the code names
// a history of that kind (descricao then holds its description), else the message to show.
QString ChecaHistoricoBancario(platform::Connection& banco, const QVariant& codigo, QChar tipo, QString& descricao);

} // namespace tulva::payables::banks
