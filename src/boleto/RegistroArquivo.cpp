// The field table, formats and readers of the collection component's bank files.
#include "boleto/RegistroArquivo.h"

#include "boleto/TextoBoleto.h"
#include "platform/Error.h"

#include <stdexcept>

namespace tulva::boleto {

QString MontaRegistro(int largura, std::initializer_list<CampoRegistro> campos)
{
    QString registro;
    registro.reserve(largura);
    for (const CampoRegistro& campo : campos) {
        if (campo.inicio != registro.size() + 1 || campo.texto.size() != campo.tamanho)
            throw std::logic_error(QStringLiteral("campo %1/%2 fora do registro (\"%3\")")
                                       .arg(campo.inicio)
                                       .arg(campo.tamanho)
                                       .arg(campo.texto)
                                       .toStdString());
        registro += campo.texto;
    }
    if (registro.size() != largura)
        throw std::logic_error(
            QStringLiteral("registro de %1 posições, esperado %2").arg(registro.size()).arg(largura).toStdString());
    return registro;
}

QString X(QStringView texto, int n) { return AjustaTextoBoleto(texto, n, true, u' '); }

QString N(QStringView texto, int n) { return AjustaTextoBoleto(texto, n); }

QString N(qint64 numero, int n) { return N(QString::number(numero), n); }

std::optional<QString> Dinheiro(Money valor, int n)
{
    const qint64 centavos = valor.cents();
    if (centavos < 0) return std::nullopt;
    QString texto = QString::number(centavos);
    if (texto.size() > n) return std::nullopt;
    return texto.rightJustified(n, u'0');
}

QString Data6(const QDate& data) { return data.isValid() ? data.toString(QStringLiteral("ddMMyy")) : QStringLiteral("000000"); }

QString Data8(const QDate& data)
{
    return data.isValid() ? data.toString(QStringLiteral("ddMMyyyy")) : QStringLiteral("00000000");
}

QString TipoInscricao(TTipoInscricao tipo)
{
    switch (tipo) {
    case tiPessoaFisica: return QStringLiteral("01");
    case tiPessoaJuridica: return QStringLiteral("02");
    case tiOutro: break;
    }
    return QStringLiteral("03");
}

void RecusaTituloRemessa(const TgbTitulo& titulo, const QString& motivo)
{
    throw platform::Error(QStringLiteral("O título (Nosso número: %1 / Seu número: %2) não pode ser gravado no arquivo: %3")
                              .arg(titulo.NossoNumero, titulo.SeuNumero, motivo));
}

namespace {

bool SoDigitos(QStringView texto)
{
    for (QChar c : texto)
        if (c < u'0' || c > u'9') return false;
    return true;
}

} // namespace

std::optional<Money> LeValor(QStringView campo)
{
    const QStringView texto = campo.trimmed();
    if (texto.isEmpty()) return Money();
    if (!SoDigitos(texto) || texto.size() > 17) return std::nullopt;
    return Money::fromCents(texto.toLongLong());
}

std::optional<qint64> LeInteiro(QStringView campo)
{
    const QStringView texto = campo.trimmed();
    if (texto.isEmpty()) return 0;
    if (!SoDigitos(texto) || texto.size() > 18) return std::nullopt;
    return texto.toLongLong();
}

namespace {

std::optional<QDate> LeData(QStringView campo, int tamanho)
{
    if (campo.size() != tamanho) return std::nullopt;
    if (campo.trimmed().isEmpty()) return QDate();
    if (!SoDigitos(campo)) return std::nullopt;
    if (campo.toLongLong() == 0) return QDate();
    const int dia = campo.mid(0, 2).toInt();
    const int mes = campo.mid(2, 2).toInt();
    int ano = campo.mid(4).toInt();
    if (tamanho == 6) ano += ano > 69 ? 1900 : 2000;
    const QDate data(ano, mes, dia);
    if (!data.isValid()) return std::nullopt;
    return data;
}

} // namespace

std::optional<QDate> LeData6(QStringView campo) { return LeData(campo, 6); }

std::optional<QDate> LeData8(QStringView campo) { return LeData(campo, 8); }

void RecusaLinhaRetorno(int linha, const QString& motivo)
{
    throw platform::Error(QStringLiteral("Linha %1 do arquivo retorno: %2").arg(linha).arg(motivo));
}

} // namespace tulva::boleto

// ---- Pieces the bank 104 writers and readers added (Arquivos104.cpp).
namespace tulva::boleto {

QString DinheiroTitulo(const TgbTitulo& titulo, Money valor, int n, const QString& campo)
{
    const std::optional<QString> texto = Dinheiro(valor, n);
    if (!texto) RecusaTituloRemessa(titulo, QStringLiteral("%1 negativo ou maior do que cabe em %2 posições").arg(campo).arg(n));
    return *texto;
}

QString EnderecoRemessa(const TgbPessoa& sacado, int n)
{
    const TgbEndereco& e = sacado.Endereco;
    return X(QString(e.Rua + u' ' + e.Numero + u' ' + e.Complemento), n);
}

QString CepRemessa(QStringView cep) { return AjustaTextoBoleto(cep, 8, true, u'0'); }

QString UfRemessa(QStringView uf) { return AjustaTextoBoleto(uf, 2, false, u' '); }

template <class T> T LinhaRetorno::le(const std::optional<T>& lido, Posicao p, const char* campo) const
{
    if (!lido)
        recusa(QStringLiteral("campo %1 (posições %2 a %3) inválido: \"%4\"")
                   .arg(QString::fromUtf8(campo))
                   .arg(p.inicio)
                   .arg(p.fim())
                   .arg(p.de(texto_)));
    return *lido;
}

Money LinhaRetorno::valor(Posicao p, const char* campo) const { return le(LeValor(p.de(texto_)), p, campo); }

qint64 LinhaRetorno::inteiro(Posicao p, const char* campo) const { return le(LeInteiro(p.de(texto_)), p, campo); }

QDate LinhaRetorno::data6(Posicao p, const char* campo) const { return le(LeData6(p.de(texto_)), p, campo); }

QDate LinhaRetorno::data8(Posicao p, const char* campo) const { return le(LeData8(p.de(texto_)), p, campo); }

} // namespace tulva::boleto
