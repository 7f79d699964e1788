// What the payment layouts' tables share: amounts in cents, the amounts of an item, the revenue rate,
// the checks the banks share.
#include "payments/payment_files/CamposPagamento.h"

#include "bank_files/ArquivoRecusado.h"
#include "payments/payment_files/RemessaPagamento.h"
#include "payments/payment_files/TextosPagamento.h"
#include "platform/Numbers.h"

#include <algorithm>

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

bank_files::Valor Digitos(const char* coluna, int primeiros)
{
    return bank_files::Calc([c = QString::fromLatin1(coluna), primeiros](const bank_files::LinhaRegistro& l) {
        return SoNumeros(l.coluna(c)).left(primeiros);
    });
}

QString TextoValor(platform::Currency valor) { return valor.toString(); }

QString Modalidade(const LinhaArquivo& linha) { return linha.texto(QStringLiteral("MODALIDADE_PAGAMENTO")).trimmed(); }
QString Modalidade(const bank_files::LinhaRegistro& linha) { return linha.coluna(QStringLiteral("MODALIDADE_PAGAMENTO")).trimmed(); }

bool Em(const QString& modalidade, std::initializer_list<const char*> codigos)
{
    for (const char* c : codigos)
        if (modalidade == QLatin1String(c)) return true;
    return false;
}

bool Favorecido237(const LinhaArquivo& l)
{
    return platform::numberOrZero(l.texto(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).trimmed()) == 237;
}

bool ContaIncompleta(const LinhaArquivo& l)
{
    return l.vazio(QStringLiteral("CODIGO_AGENCIA_FORNECEDOR")) || l.vazio(QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"))
           || l.vazio(QStringLiteral("CONTA_CORRENTE")) || l.vazio(QStringLiteral("DIGITO_CONTA_CORRENTE"));
}

bool NumeroTituloInvalido(const LinhaArquivo& l)
{
    return l.titulo() && Modalidade(l) == u"01" && Em(l.texto(QStringLiteral("TIPO_DOCUMENTO")).trimmed(), {"01", "03"})
           && !platform::parseDecimal(NumeroTituloCurto(l.texto(QStringLiteral("NUMERO_TITULO"))));
}

ValoresItem ValoresDoItem(const LinhaArquivo& l, const ExecucaoRemessaPagamento& e)
{
    using platform::Currency;
    ValoresItem v;
    v.bruto = l.valor(QStringLiteral("VALOR_BRUTO"));
    if (!l.titulo()) return v;
    const Currency despesas = l.valor(QStringLiteral("DESPESAS")), multa = l.valor(QStringLiteral("MULTA"));
    if (despesas.units() != 0) v.acrescimos1 = despesas;
    if (l.inteiro(QStringLiteral("DIAS_ATRASO")) > 0) {
        const Currency mora = l.valor(QStringLiteral("VALOR_MORA"));
        if (v.acrescimos1.units() == 0) {
            v.acrescimos1 = multa;
            v.acrescimos2 = mora;
        } else if (multa.units() > 0) {
            v.acrescimos2 = multa;
        } else if (l.valor(QStringLiteral("MORA_DIARIA")).units() > 0) {
            v.acrescimos2 = mora;
        }
    }

    const QDate pagamento = e.dataPagamento(), hoje = e.agora.date();
    const Currency desconto = l.valor(QStringLiteral("DESCONTO"));
    const Currency doTitulo = l.texto(QStringLiteral("TIPO_DESCONTO")) == u"P"
                                  ? Currency::fromDouble(v.bruto.toDouble() * desconto.toDouble() / 100)
                                  : desconto;
    // A missing date reads as the earliest one: never on or after the payment date.
    const auto apos = [&pagamento](const QDate& d) { return d.isValid() && d >= pagamento; };
    const QDate vencimentoOriginal = l.data(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"));
    const Currency descontoDiario = l.valor(QStringLiteral("DESCONTO_DIARIO"));
    const bool comDiario = apos(vencimentoOriginal) && descontoDiario.units() > 0;
    const Currency diario = comDiario ? descontoDiario * std::max<qint64>(0, hoje.daysTo(vencimentoOriginal)) : Currency();
    const bool comDesconto = apos(l.data(QStringLiteral("DATA_DESCONTO1")));
    const Currency abatimento = l.valor(QStringLiteral("ABATIMENTO"));
    if (abatimento.units() <= 0) {
        if (comDesconto) v.descontos1 = doTitulo;
        v.descontos2 = diario;
    } else {
        v.descontos1 = abatimento;
        v.descontos2 = comDesconto && desconto.units() > 0 ? doTitulo : diario;
    }
    return v;
}

AjustesTitulo AjustesPagfor(const LinhaArquivo& l, const ExecucaoRemessaPagamento& e, bool boleto)
{
    if (!l.titulo()) return {};
    if (boleto && l.valor(QStringLiteral("VALOR_DOCUMENTO")).units() == 0) return {};
    const ValoresItem v = ValoresDoItem(l, e);
    return {v.acrescimos(), v.descontos()};
}

qint64 PercentualReceita(platform::Currency valor, platform::Currency receita)
{
    if (receita.units() <= 0) return 0;
    const __int128 numerador = static_cast<__int128>(valor.units()) * 10000, denominador = receita.units();
    __int128 q = numerador / denominador, r = numerador % denominador;
    if (r < 0) {   // a negative value: the quotient toward minus infinity, the rest positive
        q -= 1;
        r += denominador;
    }
    if (2 * r > denominador || (2 * r == denominador && q % 2 != 0)) q += 1;
    return static_cast<qint64>(q);
}

} // namespace tulva::payments
