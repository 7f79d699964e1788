#pragma once

// The title's number at the bank as the boleto rules give it, to check the remittance's number
// against: the database's tulva_fin_pkg_remessa.numero_titulo_<bank> and the boleto printed for
// the same title must carry the same number, or the bank cannot match the payment.

#include "boleto/CamposBoleto.h"
#include "boleto/RegrasBanco.h"

#include <QString>

namespace tulva::test {

// The width of the nosso número in the bank's rules (NN(n) of the bank's digit).
inline int LarguraNossoNumero(const boleto::TgbTitulo& t)
{
    const QString banco = t.Cedente.ContaBancaria.Banco.Codigo();
    if (banco == u"001") return t.Cedente.CodigoConvenio.size() == 7 ? 17 : 11;
    if (banco == u"033") return t.NossoNumero.size() > 7 ? 12 : 7;
    if (banco == u"104") return 17;
    if (banco == u"237" || banco == u"329" || banco == u"457" || banco == u"745") return 11;
    if (banco == u"094" || banco == u"212" || banco == u"224" || banco == u"246" || banco == u"604" || banco == u"643"
        || banco == u"409" || banco == u"399")
        return 10;
    if (banco == u"653" || banco == u"422" || banco == u"748" || banco == u"021" || banco == u"341") return 8;
    if (banco == u"453" || banco == u"756") return 7;
    return 0;
}

// The nosso número zero-filled to the bank's width followed by the bank's check digit.
inline QString NossoNumeroBoleto(const boleto::TgbTitulo& t)
{
    const boleto::RegrasBanco* regras = boleto::EncontraRegrasBanco(t.Cedente.ContaBancaria.Banco.Codigo());
    return boleto::campos::NN(t, LarguraNossoNumero(t)) + regras->CalcularDigitoNossoNumero(t);
}

// A title of the bank with the fields its nosso número is computed from.
struct CamposTitulo {
    QString agencia, conta, carteira, cedente, digitoCedente, posto, convenio, nossoNumero;
    QString tipoContrato, numeroContrato, digitoContrato;
};
inline boleto::TgbTitulo TituloDoBanco(const char* banco, const CamposTitulo& c)
{
    boleto::TgbTitulo t;
    auto& conta = t.Cedente.ContaBancaria;
    conta.Banco.setCodigo(QString::fromLatin1(banco));
    conta.CodigoAgencia = c.agencia;
    conta.NumeroConta = c.conta;
    conta.PostoAgencia = c.posto;
    conta.TipoContrato = c.tipoContrato;
    conta.NumeroContrato = c.numeroContrato;
    conta.DigitoContrato = c.digitoContrato;
    t.Cedente.CodigoCedente = c.cedente;
    t.Cedente.DigitoCodigoCedente = c.digitoCedente;
    t.Cedente.CodigoConvenio = c.convenio;
    t.Carteira = c.carteira;
    t.NossoNumero = c.nossoNumero;
    return t;
}

} // namespace tulva::test
