#pragma once

#include "boleto/CodigoDigitado.h"
#include "boleto/Modulos.h"
#include "boleto/Titulo.h"

#include <QRegularExpression>

namespace tulva::boleto::test {

// A title ready for a barcode: due 15/03/2025 (factor 1021), R$ 1.234,56, document of
// 02/12/2024, account 1234-5 / 12345-6, beneficiary 7654321-8.
inline TgbTitulo TituloPadrao(const char* banco)
{
    TgbTitulo t;
    auto& conta = t.Cedente.ContaBancaria;
    conta.Banco.setCodigo(QString::fromLatin1(banco));
    conta.CodigoAgencia = QStringLiteral("1234");
    conta.DigitoAgencia = QStringLiteral("5");
    conta.NumeroConta = QStringLiteral("12345");
    conta.DigitoConta = QStringLiteral("6");
    t.Cedente.CodigoCedente = QStringLiteral("7654321");
    t.Cedente.DigitoCodigoCedente = QStringLiteral("8");
    t.DataVencimento = QDate(2025, 3, 15);
    t.DataDocumento = QDate(2024, 12, 2);
    t.ValorDocumento = Money::fromCents(123456);
    return t;
}

// A title as a page prints it: TituloPadrao's account of a firm, a firm paying from its address,
// a person as guarantor and one instruction.
inline TgbTitulo TituloImpresso(const char* banco)
{
    TgbTitulo t = TituloPadrao(banco);
    t.NumeroDocumento = QStringLiteral("000123-1");
    t.Cedente.Nome = QStringLiteral("Frigorífico Boa Carne Ltda");
    t.Cedente.NumeroCPFCGC = QStringLiteral("12345678000195");
    t.Sacado.TipoInscricao = tiPessoaJuridica;
    t.Sacado.NumeroCPFCGC = QStringLiteral("04252011000110");
    t.Sacado.Nome = QStringLiteral("Mercado Central de Alimentos S.A.");
    t.Sacado.Endereco = {QStringLiteral("Avenida das Palmeiras"), QStringLiteral("1500"), {}, QStringLiteral("Centro"),
                         QStringLiteral("Cuiabá"), QStringLiteral("MT"), QStringLiteral("78005000"), {}};
    t.SacadoAvalista.TipoInscricao = tiPessoaFisica;
    t.SacadoAvalista.Nome = QStringLiteral("José da Silva");
    t.SacadoAvalista.NumeroCPFCGC = QStringLiteral("12345678909");
    t.Instrucoes << QStringLiteral("Não receber após 30 dias do vencimento.");
    return t;
}

// The 47 digits of a typeable line as printed (its dots and blanks dropped), as a user types it.
inline QString Algarismos(const QString& linhaImpressa)
{
    static const QRegularExpression naoAlgarismo(QStringLiteral("[^0-9]"));
    return QString(linhaImpressa).remove(naoAlgarismo);
}

// True when the barcode's digit at position 5 is its modulo-11 digit (0, 10 and 11 written as 1).
inline bool DigitoGeralConfere(const QString& codigo)
{
    if (codigo.size() != 44) return false;
    int d = Modulo11Boleto(QString(codigo.left(4) + codigo.mid(5)), 9);
    if (d == 0) d = 1;
    return codigo[4] == QChar(u'0' + d);
}

} // namespace tulva::boleto::test
