#pragma once

#include "boleto/Titulo.h"

#include <QString>
#include <QStringList>

namespace tulva::boleto {

class TgbCobranca;

// The rules of one bank: its name, the nosso-número check digit, the 25-digit free field of the
// barcode (positions 20 to 44), the printed texts and the entry points of its collection files.
// One class per bank, named TgbBanco followed by the three-digit code. The rules keep no state and
// read only the title they are given.
class RegrasBanco {
public:
    explicit RegrasBanco(const char* codigo) : codigo_(QString::fromLatin1(codigo)) {}
    virtual ~RegrasBanco() = default;
    RegrasBanco(const RegrasBanco&) = delete;
    RegrasBanco& operator=(const RegrasBanco&) = delete;

    // The three-digit code the class is registered under.
    const QString& Codigo() const { return codigo_; }

    virtual QString GetNomeBanco() const = 0;
    virtual QString CalcularDigitoNossoNumero(const TgbTitulo& ATitulo) const = 0;
    virtual QString GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo) const = 0;
    // Replaces the printed texts the bank decides (the agency and beneficiary-code box, the nosso
    // número box, the wallet, the species and the bank-use box); the others keep what came in.
    virtual void FormatarBoleto(const TgbTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                QString& ANossoNumero, QString& ACarteira,
                                QString& AEspecieDocumento, QString& AUsoBanco) const = 0;
    // Remittance and return files. Most banks have none: they refuse with a message naming the
    // bank (this default) or decline by returning false.
    virtual bool GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const;
    virtual bool LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const;

protected:
    [[noreturn]] void RecusaRemessa(const QString& codigo, const QString& nome) const;
    [[noreturn]] void RecusaRetorno(const QString& codigo, const QString& nome) const;

private:
    QString codigo_;
};

// The rules registered under a class name ("TgbBanco341"), or nullptr. The 28 banks are an explicit
// table: nothing registers itself.
const RegrasBanco* EncontraClasseBanco(QStringView nomeClasse);
// The rules of a bank code as an account holds it ("341", "1", " 001"): the code is normalised to
// three digits first. nullptr when no bank has that code.
const RegrasBanco* EncontraRegrasBanco(QStringView codigoBanco);
// The three-digit codes of every registered bank, in ascending order.
QStringList BancosRegistrados();

// The code a boleto shows for an account's bank code: three digits, and 229 written as 237 (the
// code under which that bank's boletos are issued).
QString CodigoBancoBoleto(QStringView codigoBanco);

} // namespace tulva::boleto
