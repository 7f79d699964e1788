// The field table, formats and readers of the collection component's bank files.
#include "boleto/RegistroArquivo.h"

#include "boleto/Cobranca.h"
#include "boleto/RegrasBanco.h"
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

// ---- What the writers and readers of banks 341, 653 and 104 share beyond the formats.
namespace tulva::boleto {

QString Brancos(int n) { return QString(n, u' '); }

QString Zeros(int n) { return QString(n, u'0'); }

QString DinheiroTitulo(const TgbTitulo& titulo, Money valor, int n, const QString& campo, QStringView naoCabe)
{
    const std::optional<QString> texto = Dinheiro(valor, n);
    if (!texto) RecusaTituloRemessa(titulo, naoCabe.toString().arg(campo, QString::number(n)));
    return *texto;
}

QString EnderecoRemessa(const TgbPessoa& sacado, int n)
{
    const TgbEndereco& e = sacado.Endereco;
    return X(QString(e.Rua + u' ' + e.Numero + u' ' + e.Complemento), n);
}

QString CepRemessa(QStringView cep) { return AjustaTextoBoleto(cep, 8, true, u'0'); }

QString UfRemessa(QStringView uf) { return AjustaTextoBoleto(uf, 2, false, u' '); }

QString Trailer400(int registros)
{
    return MontaRegistro(400, {
        {1,   1,   QStringLiteral("9")},
        {2,   393, Brancos(393)},
        {395, 6,   N(registros, 6)},
    });
}

QString BancoDoTitulo(const TgbTitulo& titulo) { return N(titulo.Cedente.ContaBancaria.Banco.Codigo(), 3); }

void ConfereBancoTitulo(const RegrasBanco& banco, const TgbTitulo& titulo)
{
    if (BancoDoTitulo(titulo) != banco.Codigo())
        throw platform::Error(QStringLiteral("Titulo não pertence ao banco %1 - %2").arg(banco.Codigo(), banco.GetNomeBanco()));
}

void RecusaOcorrenciaRemessa(const TgbTitulo& titulo)
{
    throw platform::Error(QStringLiteral("Ocorrência inválida em remessa - Nosso número: %1 / Seu número: %2")
                              .arg(titulo.NossoNumero, titulo.SeuNumero));
}

void RecusaRetornoVazio() { throw platform::Error(QStringLiteral("O retorno está vazio. Não há dados para processar")); }

void RecusaBancoRetorno(const RegrasBanco& banco)
{
    throw platform::Error(QStringLiteral("Este não é um retorno de cobrança do banco %1 - %2").arg(banco.Codigo(), banco.GetNomeBanco()));
}

TTipoInscricao InscricaoRetorno(QStringView campo, QStringView fisica, QStringView juridica)
{
    if (campo == fisica) return tiPessoaFisica;
    if (campo == juridica) return tiPessoaJuridica;
    return tiOutro;
}

void EntregaRetorno(TgbCobranca& cobranca, const QDate& data, qint64 numero, TgbTituloList& lidos)
{
    cobranca.Titulos() = std::move(lidos);
    cobranca.DataArquivo = data.isValid() ? QDateTime(data, QTime(0, 0)) : QDateTime();
    cobranca.NumeroArquivo = int(numero);
}

template <class T> T LinhaRetorno::le(const std::optional<T>& lido, Posicao p, const char* campo) const
{
    if (!lido)
        recusa(campoInvalido_.toString().arg(QString::fromUtf8(campo), QString::number(p.inicio), QString::number(p.fim()),
                                             p.de(texto_).toString()));
    return *lido;
}

Money LinhaRetorno::valor(Posicao p, const char* campo) const { return le(LeValor(p.de(texto_)), p, campo); }

qint64 LinhaRetorno::inteiro(Posicao p, const char* campo) const { return le(LeInteiro(p.de(texto_)), p, campo); }

QDate LinhaRetorno::data6(Posicao p, const char* campo) const { return le(LeData6(p.de(texto_)), p, campo); }

QDate LinhaRetorno::data8(Posicao p, const char* campo) const { return le(LeData8(p.de(texto_)), p, campo); }

} // namespace tulva::boleto
