// What the payment layouts' tables share: amounts in cents and the PAGFOR adjustments of a title.
#include "payments/payment_files/CamposPagamento.h"

#include "bank_files/ArquivoRecusado.h"
#include "payments/payment_files/RemessaPagamento.h"
#include "payments/payment_files/TextosPagamento.h"

namespace tulva::payments {

QString CentavosDoCampo(const bank_files::LinhaRegistro& l, const QString& coluna)
{
    const QString texto = (l.coluna ? l.coluna(coluna) : QString()).trimmed();
    if (texto.isEmpty()) return QStringLiteral("0");
    const auto valor = platform::Currency::parse(texto);
    if (!valor)
        throw bank_files::ArquivoRecusado(QStringLiteral("O valor \"%1\" do campo %2, linha %3 da remessa (título %4), não é um número.")
                                              .arg(texto, coluna).arg(l.linhaDados).arg(l.titulo));
    if (valor->units() < 0)
        throw bank_files::ArquivoRecusado(QStringLiteral("O valor %1 do campo %2, linha %3 da remessa (título %4), é negativo.")
                                              .arg(valor->toString(u','), coluna).arg(l.linhaDados).arg(l.titulo));
    return TextoCentavos(*valor);
}

bank_files::Valor Centavos(const QString& coluna)
{
    return bank_files::Calc([coluna](const bank_files::LinhaRegistro& l) { return CentavosDoCampo(l, coluna); });
}

QString DataDoCampo(const bank_files::LinhaRegistro& l, const QString& coluna, const QString& formato)
{
    const QString texto = (l.coluna ? l.coluna(coluna) : QString()).trimmed();
    if (texto.isEmpty()) return {};
    const QDate data = QDate::fromString(texto.left(10), Qt::ISODate);
    if (!data.isValid())
        throw bank_files::ArquivoRecusado(QStringLiteral("O valor \"%1\" do campo %2, linha %3 da remessa (título %4), não é uma data.")
                                              .arg(texto, coluna).arg(l.linhaDados).arg(l.titulo));
    return data.toString(formato);
}

bank_files::Valor Data(const QString& coluna, const QString& formato)
{
    return bank_files::Calc([coluna, formato](const bank_files::LinhaRegistro& l) { return DataDoCampo(l, coluna, formato); });
}

QString TextoValor(platform::Currency valor) { return valor.toString(); }

QString Modalidade(const LinhaArquivo& linha) { return linha.texto(QStringLiteral("MODALIDADE_PAGAMENTO")).trimmed(); }

AjustesTitulo AjustesPagfor(const LinhaArquivo& l, const ExecucaoRemessaPagamento& e, bool boleto)
{
    using platform::Currency;
    if (!l.titulo()) return {};
    if (boleto && l.valor(QStringLiteral("VALOR_DOCUMENTO")).units() == 0) return {};
    const Currency despesas = l.valor(QStringLiteral("DESPESAS")), multa = l.valor(QStringLiteral("MULTA"));
    const Currency mora = l.valor(QStringLiteral("VALOR_MORA")), moraDiaria = l.valor(QStringLiteral("MORA_DIARIA"));
    Currency acrescimos = despesas;
    if (l.inteiro(QStringLiteral("DIAS_ATRASO")) > 0) {
        if (despesas.units() == 0) acrescimos = multa + mora;
        else if (multa.units() > 0) acrescimos = despesas + multa;
        else if (moraDiaria.units() > 0) acrescimos = despesas + mora;
    }

    const QDate pagamento = e.dataPagamento(), hoje = e.agora.date();
    const Currency bruto = l.valor(QStringLiteral("VALOR_BRUTO")), desconto = l.valor(QStringLiteral("DESCONTO"));
    const Currency doTitulo = l.texto(QStringLiteral("TIPO_DESCONTO")) == u"P"
                                  ? Currency::fromDouble(bruto.toDouble() * desconto.toDouble() / 100)
                                  : desconto;
    // A missing date reads as the earliest one: never on or after the payment date.
    const auto apos = [&pagamento](const QDate& d) { return d.isValid() && d >= pagamento; };
    const QDate vencimentoOriginal = l.data(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"));
    const Currency descontoDiario = l.valor(QStringLiteral("DESCONTO_DIARIO"));
    const Currency diario = apos(vencimentoOriginal) && descontoDiario.units() > 0
                                ? descontoDiario * hoje.daysTo(vencimentoOriginal)
                                : Currency();
    const bool comDesconto = apos(l.data(QStringLiteral("DATA_DESCONTO1")));
    const Currency abatimento = l.valor(QStringLiteral("ABATIMENTO"));
    Currency descontos;
    if (abatimento.units() <= 0) descontos = (comDesconto ? doTitulo : Currency()) + diario;
    else if (comDesconto && desconto.units() > 0) descontos = abatimento + doTitulo;
    else descontos = abatimento + diario;
    return {acrescimos, descontos};
}

} // namespace tulva::payments
