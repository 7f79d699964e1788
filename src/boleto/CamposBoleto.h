#pragma once

// The fields the bank rules read, named as the bank layouts name them, so that a rule reads like
// the bank's table: Ag(t, 4) + Cart(t, 3) + NN(t, 10). Each one passes the property through
// AjustaTextoBoleto: upper case, trimmed, accents folded, the last n characters kept, zeros on
// the left.

#include "boleto/Modulos.h"
#include "boleto/TextoBoleto.h"
#include "boleto/Titulo.h"

namespace tulva::boleto::campos {

inline QString Aj(QStringView s, int n) { return AjustaTextoBoleto(s, n); }
inline const TgbContaBancaria& Conta(const TgbTitulo& t) { return t.Cedente.ContaBancaria; }

inline QString Ag(const TgbTitulo& t, int n) { return Aj(Conta(t).CodigoAgencia, n); }
inline QString DAg(const TgbTitulo& t) { return Aj(Conta(t).DigitoAgencia, 1); }
inline QString Posto(const TgbTitulo& t) { return Aj(Conta(t).PostoAgencia, 2); }
inline QString Cc(const TgbTitulo& t, int n) { return Aj(Conta(t).NumeroConta, n); }
inline QString DCc(const TgbTitulo& t, int n = 1) { return Aj(Conta(t).DigitoConta, n); }
inline QString Ced(const TgbTitulo& t, int n) { return Aj(t.Cedente.CodigoCedente, n); }
// Ced(n) with n = 7, or the length of the code when that is longer.
inline QString Ced7Mais(const TgbTitulo& t)
{
    return Ced(t, std::max<int>(7, int(t.Cedente.CodigoCedente.trimmed().size())));
}
inline QString DCed(const TgbTitulo& t) { return Aj(t.Cedente.DigitoCodigoCedente, 1); }
inline QString Conv(const TgbTitulo& t, int n) { return Aj(t.Cedente.CodigoConvenio, n); }
inline QString Ctr(const TgbTitulo& t) { return Aj(Conta(t).TipoContrato, 2); }
inline QString NCtr(const TgbTitulo& t) { return Aj(Conta(t).NumeroContrato, 7); }
inline QString DCtr(const TgbTitulo& t) { return Aj(Conta(t).DigitoContrato, 1); }
inline QString AgCorr(const TgbTitulo& t) { return Aj(Conta(t).CodigoAgenciaCorrespondente, 2); }
inline QString Cart(const TgbTitulo& t, int n) { return Aj(t.Carteira, n); }
inline QString NN(const TgbTitulo& t, int n) { return Aj(t.NossoNumero, n); }
inline QString Correspondente(const TgbTitulo& t) { return Conta(t).BancoCorrespondente.trimmed(); }

// As stored (the printed boxes of some banks show them untouched).
inline const QString& DAgBruto(const TgbTitulo& t) { return Conta(t).DigitoAgencia; }
inline const QString& DCcBruto(const TgbTitulo& t) { return Conta(t).DigitoConta; }
inline const QString& DCedBruto(const TgbTitulo& t) { return t.Cedente.DigitoCodigoCedente; }

// B(x, n) and L(x, n): to n positions with blanks on the left, or on the right.
inline QString B(QStringView s, int n) { return AjustaTextoBoleto(s, n, false, u' '); }
inline QString L(QStringView s, int n) { return AjustaTextoBoleto(s, n, true, u' '); }

inline QString M10(QStringView s) { return Digito(Modulo10Boleto(s)); }
inline QString M11(QStringView s, int base) { return Digito(Modulo11Boleto(s, base)); }

// The bank-use box of several banks: the stored text to 7 positions when it is not blank.
inline void UsoSete(const TgbTitulo& t, QString& AUsoBanco)
{
    if (!Conta(t).UsoBanco.trimmed().isEmpty()) AUsoBanco = Aj(Conta(t).UsoBanco, 7);
}

// The two-digit year of the title's document date, for the nosso número of bank 237 issued
// through bank 422. It comes from the title, never from the clock: a reprint in another year must
// give the registered barcode again.
QString AnoDocumento(const TgbTitulo& t);

} // namespace tulva::boleto::campos
