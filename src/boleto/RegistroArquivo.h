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

// ---- What the writers and readers of banks 341, 653 and 104 share beyond the formats.
namespace tulva::boleto {

class RegrasBanco;
class TgbCobranca;

// The fillers of a record: n blanks, n zeros.
QString Brancos(int n);
QString Zeros(int n);

// The wording of an amount that does not fit its field: %1 the field's name, %2 its width.
inline constexpr QStringView kDinheiroNaoCabe = u"%1 negativo ou maior do que cabe em %2 posições";
// An amount as money(n) (Dinheiro), or the title refused (RecusaTituloRemessa) with the reason
// `naoCabe` worded for the field.
QString DinheiroTitulo(const TgbTitulo& titulo, Money valor, int n, const QString& campo,
                       QStringView naoCabe = kDinheiroNaoCabe);
// The payer's address line as X(n): Rua + " " + Numero + " " + Complemento.
QString EnderecoRemessa(const TgbPessoa& sacado, int n);
// A CEP to 8 positions, its first characters, filled with zeros on the right ("12345" is "12345000").
QString CepRemessa(QStringView cep);
// A state to 2 positions, filled with blanks on the left.
QString UfRemessa(QStringView uf);
// The CNAB 400 trailer: "9", blanks, and the count of the file's records, this one included.
QString Trailer400(int registros);

// The title's account bank code as the files compare it with the bank's: 9(3).
QString BancoDoTitulo(const TgbTitulo& titulo);
// Raises platform::Error "Titulo não pertence ao banco <código> - <nome>" when the title's account
// is of another bank than `banco`.
void ConfereBancoTitulo(const RegrasBanco& banco, const TgbTitulo& titulo);
// Raises platform::Error "Ocorrência inválida em remessa - Nosso número: <n> / Seu número: <s>":
// the title asks for something the layout has no command for.
[[noreturn]] void RecusaOcorrenciaRemessa(const TgbTitulo& titulo);

// Raises platform::Error "O retorno está vazio. Não há dados para processar".
[[noreturn]] void RecusaRetornoVazio();
// Raises platform::Error "Este não é um retorno de cobrança do banco <código> - <nome>".
[[noreturn]] void RecusaBancoRetorno(const RegrasBanco& banco);
// An inscription type read from a return: `fisica` a person, `juridica` a company, anything else
// another kind ("1"/"2" in CNAB 240 records, "01"/"02" in CNAB 400 ones).
TTipoInscricao InscricaoRetorno(QStringView campo, QStringView fisica, QStringView juridica);
// What a return read whole hands over to the component: its titles, and the file's date (a null
// date gives a null DataArquivo) and number.
void EntregaRetorno(TgbCobranca& cobranca, const QDate& data, qint64 numero, TgbTituloList& lidos);

// The wording of a field that cannot be read: %1 the field's name, %2 and %3 its first and last
// positions, %4 what it holds.
inline constexpr QStringView kCampoInvalido = u"campo %1 (posições %2 a %3) inválido: \"%4\"";

// One line of a return file being read, with its number in the file (from 1). A field that cannot
// be read refuses the line (RecusaLinhaRetorno) with the reason `campoInvalido` worded for it.
class LinhaRetorno {
public:
    LinhaRetorno(QStringView texto, int numero, QStringView campoInvalido = kCampoInvalido)
        : texto_(texto), numero_(numero), campoInvalido_(campoInvalido)
    {
    }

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
    QStringView campoInvalido_;
};

} // namespace tulva::boleto
