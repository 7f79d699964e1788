// The base of the bank rules and the registry of the 28 banks.
#include "boleto/RegrasBanco.h"

#include "boleto/Bancos.h"
#include "boleto/TextoBoleto.h"

#include "platform/Error.h"

namespace tulva::boleto {

bool RegrasBanco::GerarRemessa(TgbCobranca&, QStringList&) const
{
    RecusaRemessa(Codigo(), GetNomeBanco());
}

bool RegrasBanco::LerRetorno(TgbCobranca&, QStringList&) const
{
    RecusaRetorno(Codigo(), GetNomeBanco());
}

void RegrasBanco::RecusaRemessa(const QString& codigo, const QString& nome) const
{
    throw platform::Error(
        QStringLiteral("Geração de arquivo remessa não está disponível para o banco %1 - %2").arg(codigo, nome));
}

void RegrasBanco::RecusaRetorno(const QString& codigo, const QString& nome) const
{
    throw platform::Error(
        QStringLiteral("Processamento de arquivo retorno não está disponível para o banco %1 - %2").arg(codigo, nome));
}

namespace {

struct Registro {
    QStringView nomeClasse;
    const RegrasBanco* regras;
};

std::span<const Registro> Tabela()
{
    static const TgbBanco001 b001;
    static const TgbBanco004 b004;
    static const TgbBanco021 b021;
    static const TgbBanco033 b033;
    static const TgbBanco094 b094;
    static const TgbBanco104 b104;
    static const TgbBanco212 b212;
    static const TgbBanco224 b224;
    static const TgbBanco237 b237;
    static const TgbBanco246 b246;
    static const TgbBanco275 b275;
    static const TgbBanco329 b329;
    static const TgbBanco341 b341;
    static const TgbBanco347 b347;
    static const TgbBanco356 b356;
    static const TgbBanco399 b399;
    static const TgbBanco409 b409;
    static const TgbBanco422 b422;
    static const TgbBanco453 b453;
    static const TgbBanco457 b457;
    static const TgbBanco479 b479;
    static const TgbBanco604 b604;
    static const TgbBanco643 b643;
    static const TgbBanco653 b653;
    static const TgbBanco707 b707;
    static const TgbBanco745 b745;
    static const TgbBanco748 b748;
    static const TgbBanco756 b756;
    static const Registro tabela[] = {
        {u"TgbBanco001", &b001},
        {u"TgbBanco004", &b004},
        {u"TgbBanco021", &b021},
        {u"TgbBanco033", &b033},
        {u"TgbBanco094", &b094},
        {u"TgbBanco104", &b104},
        {u"TgbBanco212", &b212},
        {u"TgbBanco224", &b224},
        {u"TgbBanco237", &b237},
        {u"TgbBanco246", &b246},
        {u"TgbBanco275", &b275},
        {u"TgbBanco329", &b329},
        {u"TgbBanco341", &b341},
        {u"TgbBanco347", &b347},
        {u"TgbBanco356", &b356},
        {u"TgbBanco399", &b399},
        {u"TgbBanco409", &b409},
        {u"TgbBanco422", &b422},
        {u"TgbBanco453", &b453},
        {u"TgbBanco457", &b457},
        {u"TgbBanco479", &b479},
        {u"TgbBanco604", &b604},
        {u"TgbBanco643", &b643},
        {u"TgbBanco653", &b653},
        {u"TgbBanco707", &b707},
        {u"TgbBanco745", &b745},
        {u"TgbBanco748", &b748},
        {u"TgbBanco756", &b756},
    };
    return tabela;
}

} // namespace

const RegrasBanco* EncontraClasseBanco(QStringView nomeClasse)
{
    for (const Registro& r : Tabela()) {
        if (nomeClasse.compare(r.nomeClasse, Qt::CaseInsensitive) == 0) return r.regras;
    }
    return nullptr;
}

const RegrasBanco* EncontraRegrasBanco(QStringView codigoBanco)
{
    const QString codigo = AjustaTextoBoleto(codigoBanco, 3);
    for (const Registro& r : Tabela()) {
        if (r.regras->Codigo() == codigo) return r.regras;
    }
    return nullptr;
}

QStringList BancosRegistrados()
{
    QStringList codigos;
    for (const Registro& r : Tabela()) codigos << r.regras->Codigo();
    codigos.sort();
    return codigos;
}

QString CodigoBancoBoleto(QStringView codigoBanco)
{
    const QString codigo = AjustaTextoBoleto(codigoBanco, 3);
    return codigo == u"229" ? QStringLiteral("237") : codigo;
}

} // namespace tulva::boleto
