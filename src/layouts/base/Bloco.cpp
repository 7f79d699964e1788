// The position tables of the pre-printed layouts and the one routine that places them.
#include "layouts/base/Bloco.h"

#include "frame/Texto.h"
#include "layouts/base/Formatos.h"
#include "layouts/base/RotinasNota.h"
#include "platform/Dataset.h"
#include "platform/Numbers.h"
#include "platform/printing/MatrixPrinter.h"

namespace tulva::layouts {

namespace {

QString ajustado(const QString& texto, const Ajuste& ajuste) { return ajuste ? ajuste(texto) : texto; }

QString nome(const char* n) { return QString::fromUtf8(n); }

} // namespace

Ajuste operator|(Ajuste primeiro, Ajuste depois)
{
    return [primeiro = std::move(primeiro), depois = std::move(depois)](const QString& t) { return depois(primeiro(t)); };
}

Ajuste corte(int n)
{
    return [n](const QString& t) { return t.left(n); };
}

Ajuste retRec(int largura)
{
    return [largura](const QString& t) { return PreencheBrancos(t, largura); };
}

Ajuste retZero(int largura)
{
    return [largura](const QString& t) { return t.rightJustified(largura, u'0', false); };
}

Ajuste alinhaDireita(int n)
{
    return [n](const QString& t) { return frame::AlinhaDireita(t, n); };
}

Ajuste alinhaEsquerda(int n)
{
    return [n](const QString& t) { return frame::AlinhaEsquerda(t, n); };
}

Conteudo campo(const char* coluna, Ajuste ajuste)
{
    return [c = nome(coluna), ajuste](const Contexto& x) { return ajustado(TextoDoCampo(x.linha.field(c)), ajuste); };
}

Conteudo mascara(const char* coluna, const char* mascara, Ajuste ajuste)
{
    return [c = nome(coluna), m = nome(mascara), ajuste](const Contexto& x) {
        return ajustado(platform::formatFloat(m, x.linha.field(c).asFloat()), ajuste);
    };
}

Conteudo literal(const char* texto)
{
    return [t = nome(texto)](const Contexto&) { return t; };
}

Conteudo documento(const char* coluna, const char* estrangeiro)
{
    return [c = nome(coluna), e = nome(estrangeiro)](const Contexto& x) {
        return Documento(x.linha.field(c).asString(), x.linha.field(QStringLiteral("TIPO_PESSOA")).asString(), e);
    };
}

Conteudo documento(const char* coluna)
{
    return [c = nome(coluna)](const Contexto& x) {
        const QString tipo = x.linha.field(QStringLiteral("TIPO_PESSOA")).asString();
        return Documento(x.linha.field(c).asString(), tipo == u"E" ? QStringLiteral("F") : tipo, {});
    };
}

Conteudo cfop(const char* coluna, Ajuste ajuste)
{
    return [c = nome(coluna), ajuste](const Contexto& x) { return ajustado(Cfop(x.linha.field(c).asString()), ajuste); };
}

Conteudo aliquotaInteira(const char* coluna, const char* mascaraNula, Ajuste ajuste)
{
    return [c = nome(coluna), m = nome(mascaraNula), ajuste](const Contexto& x) {
        const platform::Field& f = x.linha.field(c);
        return ajustado(f.isNull() ? platform::formatFloat(m, 0) : platform::formatFloat(QStringLiteral("0%"), f.asFloat()),
                        ajuste);
    };
}

Conteudo numeroFormulario(const char* mascara)
{
    return [m = nome(mascara)](const Contexto& x) { return platform::formatFloat(m, x.numeroFormulario); };
}

Conteudo texto(const char* chave, Ajuste ajuste)
{
    return [k = nome(chave), ajuste](const Contexto& x) { return ajustado(x.estado.textos.value(k), ajuste); };
}

Conteudo operator+(Conteudo a, Conteudo b)
{
    return [a = std::move(a), b = std::move(b)](const Contexto& x) { return a(x) + b(x); };
}

Conteudo quando(Condicao condicao, Conteudo entao, Conteudo senao)
{
    return [condicao = std::move(condicao), entao = std::move(entao), senao = std::move(senao)](const Contexto& x) {
        if (condicao(x)) return entao(x);
        return senao ? senao(x) : QString();
    };
}

Condicao naoZero(const char* coluna)
{
    return [c = nome(coluna)](const Contexto& x) { return x.linha.field(c).asFloat() != 0; };
}

Condicao maiorQueZero(const char* coluna)
{
    return [c = nome(coluna)](const Contexto& x) { return x.linha.field(c).asFloat() > 0; };
}

bool estrangeiro(const Contexto& x) { return x.linha.field(QStringLiteral("TIPO_PESSOA")).asString() == u"E"; }

bool semSuframa(const Contexto& x) { return !x.estado.suframa; }

Bloco Bloco::trocando(std::initializer_list<CampoBloco> novos) const
{
    std::vector<CampoBloco> campos = campos_;
    for (const CampoBloco& novo : novos) {
        auto mesmo = std::find_if(campos.begin(), campos.end(), [&](const CampoBloco& c) {
            return c.linha.numero == novo.linha.numero && c.coluna == novo.coluna;
        });
        if (mesmo == campos.end()) {
            if (novo.conteudo) campos.push_back(novo);
        } else if (novo.conteudo) {
            *mesmo = novo;
        } else {
            campos.erase(mesmo);
        }
    }
    return Bloco(std::move(campos));
}

Bloco Bloco::movendo(std::initializer_list<Movimento> movimentos) const
{
    std::vector<CampoBloco> campos = campos_;
    for (size_t i = 0; i < campos_.size(); ++i)
        for (const Movimento& m : movimentos)
            if (campos_[i].linha.numero == m.linha.numero && campos_[i].coluna == m.coluna) {
                campos[i].linha = m.paraLinha;
                campos[i].coluna = m.paraColuna;
                break;
            }
    return Bloco(std::move(campos));
}

Bloco Bloco::deslocando(int linhas) const
{
    std::vector<CampoBloco> campos = campos_;
    for (CampoBloco& c : campos)
        if (c.linha.numero != 0) c.linha = Linha(c.linha.numero + linhas);
    return Bloco(std::move(campos));
}

Bloco Bloco::comFonte(platform::FonteSet fonte) const
{
    std::vector<CampoBloco> campos = campos_;
    for (CampoBloco& c : campos) c.fonte = fonte;
    return Bloco(std::move(campos));
}

void ImprimeBloco(platform::MatrixPrinter& impressora, const Bloco& bloco, const Contexto& contexto)
{
    for (const CampoBloco& c : bloco.campos()) {
        const QString t = c.conteudo(contexto);
        if (t.isEmpty()) continue;
        const int linha = c.linha.numero == 0 ? contexto.estado.linha : c.linha.numero;
        const int coluna = c.coluna < 0 ? -c.coluna + 1 - int(t.size()) : c.coluna;
        impressora.ImpF(linha, coluna, t, c.fonte);
    }
}

} // namespace tulva::layouts
