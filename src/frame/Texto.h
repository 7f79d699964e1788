#pragma once

#include "platform/Accents.h"
#include "platform/Currency.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace tulva::frame {

// Shared text routines. None of them touches the database; those that can fail say so.

// The characters "0" to "9" of the text, in order.
QString SoNumeros(const QString& texto);
// n blanks; empty for n of 0 or less.
QString Espacos(int n);
// n copies of the text / of the character; empty for n of 0 or less.
QString RepeteTexto(const QString& texto, int n);
QString RepeteCaractere(QChar caractere, int n);
// The text without leading and trailing blanks and control characters (the library's trim).
QString TiraBrancos(const QString& texto);
// The lines of the text (CR, LF or CR LF), each trimmed, joined with single blanks, trimmed.
QString JuntaLinhas(const QString& texto);
// Every carriage return and line feed among the first n characters of the text replaced by one
// blank, n being the length of the text once trimmed (TiraBrancos); otherwise unchanged.
QString RemoveChar(const QString& texto);
// Every occurrence of antigo replaced by novo, left to right, without rescanning what was put
// in; exact case. An empty antigo leaves the text as it is.
QString SubstituiTexto(const QString& texto, const QString& antigo, const QString& novo);
// Every occurrence of one character replaced by another.
QString TrocaCaractere(const QString& texto, QChar de, QChar para);
// n minus the length of the text as given in blanks, then the trimmed text. Nothing is cut.
QString AlinhaDireita(const QString& texto, int n);
// The trimmed text, then n minus the length of the text as given in blanks. Nothing is cut.
QString AlinhaEsquerda(const QString& texto, int n);

// RemoveAcentos and SemAcento live in the platform (platform/Accents.h), where the bank-file kit
// reaches them too; they are the frame's routines by these names as well.
using platform::RemoveAcentos;
using platform::SemAcento;
// The same, except that an empty text gives one blank: the variant that the fiscal-document,
// boleto and printed-layout callers rely on (a field that must never be empty).
QString RemoveAcentosOuEspaco(const QString& texto);
// Only the accented Latin-1 letters (À-Ä, Ç, È-Ë, Ì-Ï, Ñ, Ò-Ö, Ù-Ü and their lower case) by the
// plain letter of the same case; everything else stays.
QString TrocaAcentos(const QString& texto);
// The text without "!", ":", "<", ">", "?", "Ç" and "ç".
QString RemoveCaracteresEspeciais(const QString& texto);

// The digits of the text as a number written 99.999.999/9999-99 (CNPJ) or 999.999.999-99 (CPF),
// with leading zeros. A text without digits, or with more digits than the mask holds, is refused
// with platform::Error.
QString FormataCNPJ(const QString& texto);
QString FormataCPF(const QString& texto);
// The digits of the text as a number of at least 15 digits with leading zeros;
// "000000000000000" when there is no digit. A larger number keeps all its digits.
QString Formata15Digitos(const QString& texto);
// Characters that file names may not hold (" * / : < > ? \ |) replaced by "-".
QString NomeArquivoValido(const QString& texto);
// CR and LF removed, then split at every character of delimitadores; consecutive delimiters
// give empty parts. An empty text gives no part at all.
QStringList QuebraTexto(const QString& texto, const QString& delimitadores);
// The number a text typed with the system's separators holds ("1.234,56": "." groups thousands,
// "," marks decimals); padrao when the text is no number.
double TextoParaValor(const QString& texto, double padrao);
// valor when the condition holds, else senao.
inline QVariant IIf(bool condicao, const QVariant& valor, const QVariant& senao) { return condicao ? valor : senao; }
// valor rounded to casas decimal places, halves to the even neighbour.
double ArredondaDecimais(unsigned casas, double valor);
// The amount rounded to casas decimal places (more than four leaves it as it is), halves to the
// even neighbour: 0.125 gives 0.12.
platform::Currency ArredondaDecimais(unsigned casas, platform::Currency valor);
// The amount rounded to casas decimal places, halves away from zero, as the database's ROUND on
// numeric and the "0.00" display format round: 0.125 gives 0.13 and -0.125 gives -0.13.
platform::Currency ArredondaMeioAfastado(unsigned casas, platform::Currency valor);
// The amount rounded to the nearest whole number, halves up.
double ArredondaInteiro(double valor);
// Portuguese month name, "Janeiro" to "Dezembro"; empty outside 1 to 12.
QString MesExtenso(int mes);
inline QString NomeMes(int mes) { return MesExtenso(mes); }
// A date as a receipt writes it, "05 de março de 2024": the day in two digits, the month's name
// in lower case (in upper case with mesMaiusculo) and the year; empty for an invalid date.
QString DataPorExtenso(const QDate& data, bool mesMaiusculo = false);
// The place and date of a receipt, "CAMPINAS, 05 de março de 2024": the city in upper case, ", "
// and DataPorExtenso; the city and ", " alone for an invalid date.
QString LocalDataPorExtenso(const QString& cidade, const QDate& data, bool mesMaiusculo = false);
// The first day of the date's month.
QDate PrimeiroDiaMes(const QDate& data);
// A date-time split into its parts.
struct DataHoraDecodificada {
    quint16 ano, mes, dia, hora, minuto, segundo, milissegundo;
};
DataHoraDecodificada DecodificaDataHora(const QDateTime& dataHora);
// The first value unless it is Null, else the second.
inline QVariant SeNulo(const QVariant& valor, const QVariant& senao) { return valor.isNull() ? senao : valor; }

// Percent-encoding for a URL or a form field: the unreserved characters A-Z a-z 0-9 - . _ ~
// stay, every other byte of the UTF-8 text (line breaks included) becomes %XX.
QString CodificaURL(const QString& texto);
// SHA-1 digest (20 bytes) of the UTF-8 text; its 40 lower-case hexadecimal digits.
QByteArray SHA1Texto(const QString& texto);
QString DigestHex(const QByteArray& digest);
// 6-bit encoding of the bytes with the alphabet 0-9 A-Z a-z + /, high bits first, the last
// group filled with zero bits, no padding characters.
QString Codifica64(const QByteArray& dados);

// The system's reversible text cipher. Modo "E" enciphers, "D" deciphers; any other mode gives
// an empty text. The key is chaveExtra followed by the installation's cipher key (setting
// cifra/chave), taken cyclically. Enciphering the same text twice gives different texts;
// deciphering gives back characters of codes 1 to 255. A text that is no cipher (odd length,
// a pair that is not hexadecimal) is refused with platform::Error.
QString Criptografa(const QString& modo, const QString& texto, const QString& chaveExtra);
// The same with the key given (the installation's key is read once from the setting by the
// overload above). Enciphering draws its start (the first pair) at random from 0 to 254;
// deciphering reads every start from 00 to FF, those of earlier runs included.
QString CriptografaComChave(const QString& modo, const QString& texto, const QString& chave);
// The same with the start given (0 to 255; any other is refused with platform::Error), for a
// caller that must know it; deciphering ignores it.
QString CriptografaComInicio(const QString& modo, const QString& texto, const QString& chave, int inicio);

} // namespace tulva::frame
