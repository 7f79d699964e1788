// A title number parted into prefix, instalment and suffix; the instalment count as typed.
#include "frame/NumeroTitulo.h"

using namespace Qt::StringLiterals;

namespace tulva::frame {

namespace {

// A refusal of the given kind, focusing campo when given.
Recusa Refusa(const QString& texto, QMessageBox::Icon tipo, const QString& campo = {})
{
    Recusa r;
    r.texto = texto;
    r.tipo = tipo;
    r.campo = campo;
    return r;
}

} // namespace

NumeroDividido DivideNumeroTitulo(const QString& numero, const QString& separadorEmpresa,
                                  const OpcoesDivisaoNumero& opcoes)
{
    const QString sep = separadorEmpresa.isEmpty() ? u"-"_s : separadorEmpresa;
    QString texto = numero;
    texto.replace(u'/', sep).replace(u'-', sep);
    if (!opcoes.terceiroSeparador.isEmpty()) texto.replace(opcoes.terceiroSeparador, sep);
    // The replacements keep the positions only when every separator is one character.
    const bool mesmasPosicoes = sep.size() == 1 && opcoes.terceiroSeparador.size() <= 1;

    NumeroDividido d;
    const qsizetype primeiro = texto.indexOf(sep);
    if (primeiro < 0) {
        if (opcoes.semSeparadorPrefixo) d.prefixo = numero;
        else d.parcela = texto;
    } else {
        d.prefixo = texto.left(primeiro);
        const qsizetype inicio = primeiro + sep.size();
        const qsizetype segundo = texto.indexOf(sep, inicio);
        if (segundo < 0) {
            d.parcela = texto.mid(inicio);
        } else {
            d.parcela = texto.mid(inicio, segundo - inicio);
            d.sufixo = (opcoes.sufixoComoGravado && mesmasPosicoes ? numero : texto).mid(segundo + sep.size());
        }
    }
    d.parcela = d.parcela.trimmed();
    if (opcoes.somenteDigitos) d.parcela.removeIf([](QChar c) { return !c.isDigit(); });
    if (d.parcela.isEmpty()) d.parcela = u"1"_s;
    bool ok = false;
    const int parcela = d.parcela.toInt(&ok);
    d.contador = ok ? parcela + 1 : 1;
    return d;
}

std::optional<Recusa> ChecaQuantidadeParcelas(const QString& texto, int& quantidade)
{
    quantidade = 0;
    const QString t = texto.trimmed();
    bool ok = false;
    const int n = t.toInt(&ok);
    if (t.isEmpty() || (ok && n == 0))
        return Refusa(u"Digite a quantidade de parcelas !"_s, QMessageBox::Critical);
    if (!ok || n < 0)
        return Refusa(u"'%1' não é um valor inteiro válido"_s.arg(t), QMessageBox::Critical);
    quantidade = n;
    return std::nullopt;
}

} // namespace tulva::frame
