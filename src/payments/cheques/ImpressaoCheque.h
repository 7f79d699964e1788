#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace tulva::platform {
class Dataset;
class MatrixPrinter;
} // namespace tulva::platform

namespace tulva::payments::cheques {

// What a cheque prints on a bank's pre-printed continuous form, on its back and in its copy
// listing: the rules as functions of data, and the three print jobs. No database here; the
// window reads the rows and hands them in.

// Where the bank's cheque form takes each text (the cheque columns of TULVA_FIN.BANCO), in
// lines and columns of the matrix printer. The k-th cheque of a sheet (from 0) prints at its
// columns plus largura * k.
struct LayoutCheque {
    int codigoBanco = 0;
    bool oitavos = false;       // IMPRESSAO_OITAVOS = 1: 8 lines per inch, else 6
    int largura = 0;
    int quantidadeCheques = 1;
    int quantidadeLinhas = 0;
    int linhaValor = 0, colunaValor = 0;
    int linhaExtenso1 = 0, colunaExtenso1 = 0;   // also the first line of the back
    int linhaExtenso2 = 0, colunaExtenso2 = 0;
    int linhaNominal = 0, colunaNominal = 0;
    int linhaData = 0, colunaData = 0;
    int linhaAno = 0, colunaAno = 0;
};

// The layout of the bank row a dataset stands on (TB_Banco); an empty column reads as 0.
LayoutCheque LayoutDoBanco(const platform::Dataset& banco);

// An amount as the cheque writes it in figures, "###,###,##0.00" with the Brazilian separators
// whatever the process locale: 1234.56 is "1.234,56".
QString ValorCheque(double valor);
// The amount in words in upper case ("MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS
// CENTAVOS").
QString ExtensoCheque(double valor);

// The two lines of words of the face. Line 1 opens with "(" (with the switch: "(" + the amount
// in figures + ")("); the words fill up to position 55 (52 - the length of the figures), and
// when they end there the rest of the line is "*" and a ")". Line 2 carries the words from
// position 56 (53 - the length) up to 110, "*" to 110 (107 - the length) and ")" after them;
// when the words ended on line 1 it is "(" and only "*" up to position 110 (110 - the length)
// and ")". Words longer than both lines are cut.
struct LinhasExtenso {
    QString linha1;
    QString linha2;
    friend bool operator==(const LinhasExtenso&, const LinhasExtenso&) = default;
};
LinhasExtenso LinhasDoExtenso(const QString& extenso, const QString& valor, bool valorNoExtenso);

// The payee followed by "*" up to 55 characters (none when it is that long or longer).
QString NominalCheque(const QString& nominal);
// The place and date of the face: the city, ", ", the day as two digits, four blanks and the
// month's name ("CAMPINAS, 05    Março"); the year prints apart (AnoCheque).
QString LocalDataCheque(const QString& cidade, const QDate& data);
QString AnoCheque(const QDate& data);

// One cheque of a face job.
struct FaceCheque {
    double valor = 0;
    QString nominal;
    QDate data;
    bool valorNoExtenso = false;   // the company's IMPRIMIR_VALOR_EXTENSO is not 0
};

// Prints the faces, in order, QUANTIDADE_CHEQUES to a sheet: geometry from the layout, the job
// opened, the printer dialog shown. False when the user cancelled the dialog or the job did not
// go to the print system (previewed only); a refusal of the print system is raised. Nothing
// prints for an empty list.
bool ImprimeFaces(platform::MatrixPrinter& impressora, const LayoutCheque& layout, const QString& cidade,
                  const std::vector<FaceCheque>& cheques);

// A title a cheque pays, as its back names it.
struct TituloVerso {
    QString especie;       // CODIGO_ESPECIE, trimmed
    QString numero;        // NUMERO_TITULO, trimmed
    QString numeroBanco;   // NUMERO_TITULO_BANCO, trimmed
};
// "DUP-9876, DUP-124": each title's species, "-" and its bank number, or its own number when the
// bank number is "." or "-"; joined by ", ".
QString ListaVerso(const std::vector<TituloVerso>& titulos);

// Prints the backs, one per list given (an empty list, a cheque paying no title, takes no
// place): "Este cheque destina-se ao pagamento de: " and the list on the first line of words,
// the rest of the list on the five lines below, 60 characters a line, cut at 320. The backs print
// at the bank's line spacing, the faces'. As ImprimeFaces for the answer.
bool ImprimeVersos(platform::MatrixPrinter& impressora, const LayoutCheque& layout, const QStringList& listas);

// A line of a cheque's copy: a title it pays, or the commitment it was issued against.
struct LinhaCopia {
    QString especie;         // CODIGO_ESPECIE ("-" for a commitment)
    QString numeroTitulo;    // as the query pads it
    QString razaoSocial;     // as the query pads it
    double valorLiquido = 0;
};
// One cheque of the copy listing: its movement's data (the first line's), the work row's amount,
// and its lines.
struct CopiaCheque {
    QString nomeBanco;
    QDate data;
    QString documento;
    QString nominal;
    double valor = 0;
    std::vector<LinhaCopia> linhas;
};
// The copy listing's lines: each cheque with lines takes the next copy number from primeiraCopia
// (a cheque without lines is skipped and takes none), in the short layout up to 14 lines, else
// in the long one, continued on as many pages as it needs ("CONTINUA NA PROXIMA COPIA").
QStringList LinhasCopia(const std::vector<CopiaCheque>& cheques, int primeiraCopia, const QString& agencia);
// The listing as the printer takes it: Windows-1252, every line ended by CR LF.
QByteArray TextoCopia(const QStringList& linhas);
// Writes the listing into a private temporary file, sends that file's bytes unchanged to the
// default print queue (the printer port) and removes the file. A refusal is raised.
void EnviaCopia(const QStringList& linhas);

} // namespace tulva::payments::cheques
