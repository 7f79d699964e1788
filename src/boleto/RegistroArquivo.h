#pragma once

// The pieces the collection component's bank writers and readers build and read their fixed-width
// records with (banks 341, 653 and 104). A record is written as a table of its fields, one line
// per field in the bank's order, each already in its final form:
//
//     MontaRegistro(400, {
//         {1, 1, "1"},
//         {2, 2, TipoInscricao(t.Cedente.TipoInscricao)},
//         {4, 14, N(t.Cedente.NumeroCPFCGC, 14)},
//         ...
//     });

#include "boleto/Money.h"
#include "boleto/PosicoesRetorno.h"
#include "boleto/Titulo.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <initializer_list>
#include <optional>

namespace tulva::boleto {

// One field of a record being written: its first position (1-based), its width and its text.
struct CampoRegistro {
    int inicio;
    int tamanho;
    QString texto;
};

// The record of the fields, in order. The fields must follow each other from position 1 without
// gap or overlap, end at `largura`, and each text must fill its width exactly; a table that does
// not is a fault of the writer and raises std::logic_error naming the field.
QString MontaRegistro(int largura, std::initializer_list<CampoRegistro> campos);

// X(n): the text through AjustaTextoBoleto, blanks on the right, its first n characters.
QString X(QStringView texto, int n);
// 9(n): the text through AjustaTextoBoleto, zeros on the left, its last n characters.
QString N(QStringView texto, int n);
// A whole number as 9(n).
QString N(qint64 numero, int n);
// An amount in cents with exactly n digits, zeros on the left. Nothing when the amount is
// negative or needs more than n digits (the layouts have no sign and no room).
std::optional<QString> Dinheiro(Money valor, int n = 13);
// ddmmyy and ddmmyyyy; a null date gives zeros.
QString Data6(const QDate& data);
QString Data8(const QDate& data);
// "01" for tiPessoaFisica, "02" for tiPessoaJuridica, "03" for tiOutro.
QString TipoInscricao(TTipoInscricao tipo);

// Refuses a title a writer cannot write (an amount or a count that does not fit its field):
// raises platform::Error "O título (Nosso número: <n> / Seu número: <s>) não pode ser gravado no
// arquivo: <motivo>".
[[noreturn]] void RecusaTituloRemessa(const TgbTitulo& titulo, const QString& motivo);

// Reading a return record. A field that cannot be read refuses the record: the readers raise
// platform::Error naming the line (RecusaLinhaRetorno) and leave no titles behind.
//
// The field's digits as an amount in cents ("0000000012345" is 123,45); blanks read as 0.
// Nothing for anything else.
std::optional<Money> LeValor(QStringView campo);
// The field as a whole number (trimmed); blanks read as 0. Nothing for anything else.
std::optional<qint64> LeInteiro(QStringView campo);
// ddmmyy, the year 19yy above 69 and 20yy otherwise; ddmmyyyy. Zeros or blanks are no date (a
// null QDate); nothing for a field that is no date.
std::optional<QDate> LeData6(QStringView campo);
std::optional<QDate> LeData8(QStringView campo);

// Raises platform::Error "Linha <linha> do arquivo retorno: <motivo>".
[[noreturn]] void RecusaLinhaRetorno(int linha, const QString& motivo);

} // namespace tulva::boleto

// ---- Pieces the bank 104 writers and readers added (Arquivos104.cpp).
namespace tulva::boleto {

// An amount as money(n) (Dinheiro), or the title refused (RecusaTituloRemessa) with
// "<campo> negativo ou maior do que cabe em <n> posições".
QString DinheiroTitulo(const TgbTitulo& titulo, Money valor, int n, const QString& campo);
// The payer's address line as X(n): Rua + " " + Numero + " " + Complemento.
QString EnderecoRemessa(const TgbPessoa& sacado, int n);
// A CEP to 8 positions, its first characters, filled with zeros on the right ("12345" is "12345000").
QString CepRemessa(QStringView cep);
// A state to 2 positions, filled with blanks on the left.
QString UfRemessa(QStringView uf);

// One line of a return file being read, with its number in the file (from 1). A field that cannot
// be read refuses the line (RecusaLinhaRetorno) naming the field, its positions and what it holds.
class LinhaRetorno {
public:
    LinhaRetorno(QStringView texto, int numero) : texto_(texto), numero_(numero) {}

    int numero() const { return numero_; }
    int tamanho() const { return int(texto_.size()); }
    // The field's characters as they stand (not trimmed).
    QString texto(Posicao p) const { return p.de(texto_).toString(); }
    bool eh(Posicao p, QStringView valor) const { return p.de(texto_) == valor; }
    Money valor(Posicao p, const char* campo) const;
    qint64 inteiro(Posicao p, const char* campo) const;
    // ddmmyy (pivot 69) and ddmmyyyy; zeros or blanks are no date (a null QDate).
    QDate data6(Posicao p, const char* campo) const;
    QDate data8(Posicao p, const char* campo) const;
    [[noreturn]] void recusa(const QString& motivo) const { RecusaLinhaRetorno(numero_, motivo); }

private:
    template <class T> T le(const std::optional<T>& lido, Posicao p, const char* campo) const;

    QStringView texto_;
    int numero_;
};

} // namespace tulva::boleto
