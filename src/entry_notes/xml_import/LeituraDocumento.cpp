/*
 * Turns the XML of an NF-e or a CT-e into plain records of text, with no window or database.
 * leDocumento chooses the reader by document kind and fills one DocumentoLido with the header, the
 * billing data and, by kind, the volumes or the components and referenced documents; leItens reads
 * the NF-e item lines in a separate pass. The form generation changes which elements are read and
 * which fields receive them. Values mostly stay as written; dates are rearranged and the weights
 * of several volumes are added up.
 */
#include "entry_notes/xml_import/LeituraDocumento.h"

#include "platform/Numbers.h"

#include <cmath>

namespace tulva::entry_notes::xml_import {

using platform::XmlElement;

// The comparison is exact: any text other than "NFE" in capitals, an empty one included, is taken
// as a CT-e.
TipoDocumento tipoDoEspecie(const QString& especie)
{
    return especie == QLatin1String("NFE") ? TipoDocumento::NFe : TipoDocumento::CTe;
}

// Cuts the 44-digit access key by position, the widths being 2, 4, 14, 2, 3, 9, 1, 8 and 1. A
// shorter key does not fail: the slices beyond its end come out short or empty.
FatiasChave fatiasChave(const QString& chave)
{
    return {chave.mid(0, 2),  chave.mid(2, 4),  chave.mid(6, 14), chave.mid(20, 2), chave.mid(22, 3),
            chave.mid(25, 9), chave.mid(34, 1), chave.mid(35, 8), chave.mid(43, 1)};
}

namespace {

// "dd/mm/yyyy" from the characters 9-10, 6-7 and 1-4 of a layout date ("2026-12-10T08:15:00-03:00"
// or "2026-12-10"); "//" when there is none.
QString dataDoLeiaute(const QString& data)
{
    // Works on the characters alone, so the time and its zone offset never move the day.
    return data.mid(8, 2) + u'/' + data.mid(5, 2) + u'/' + data.left(4);
}

QString cnpjOuCpf(const XmlElement& parte)
{
    const QString cnpj = parte.text("CNPJ");
    return cnpj.isEmpty() ? parte.text("CPF") : cnpj;
}

// Weights summed in thousandths of a kilogram (the layout's three decimals), an empty or bad text
// counting 0; a single volume keeps its text as written.
QString soma(const std::vector<Volume>& volumes, QString Volume::*peso)
{
    if (volumes.size() == 1) return volumes.front().*peso;
    // Whole thousandths avoid the drift of adding binary fractions: "1.005" and "2.100" become
    // 1005 + 2100 = 3105, written "3.105".
    qint64 milesimos = 0;
    for (const Volume& v : volumes) milesimos += std::llround(platform::parseDecimal(v.*peso).value_or(0) * 1000);
    // The sign is written apart because the integer division would lose it: -500 / 1000 is 0, yet
    // the text must be "-0.500". The remainder is padded to three digits, so 5 gives "0.005".
    const qint64 inteiro = std::llabs(milesimos);
    return QStringLiteral("%1%2.%3").arg(milesimos < 0 ? QStringLiteral("-") : QString()).arg(inteiro / 1000).arg(inteiro % 1000, 3, 10, QChar(u'0'));
}

// The oldest form's CT-e taker by ide/toma03/toma (ide/toma3's toma first when there is one); a
// taker of its own (ide/toma4, whose toma is "4") is read from there, since toma03 is then absent.
void tomador(const XmlElement& inf, CabecalhoDocumento& c)
{
    const XmlElement ide = inf.child("ide");
    QString toma = ide.text("toma3/toma");
    if (toma.isEmpty()) toma = ide.text("toma03/toma");
    if (toma.isEmpty()) toma = ide.text("toma4/toma");
    struct Parte {
        const char* codigo;
        const char* caminho;
        const char* nome;
    };
    static const Parte kPartes[] = {{"1", "exped/CNPJ", "Expedidor"}, {"2", "receb/CNPJ", "Recebedor"},
                                    {"3", "dest/CNPJ", "Destinatario"}, {"4", "ide/toma4/CNPJ", "Tomador"}};
    // A code outside the table, "0" or an empty one included, falls through to the sender below.
    for (const Parte& p : kPartes)
        if (toma == QLatin1String(p.codigo)) {
            c.CNPJEmitenteCTe = inf.text(p.caminho);
            c.CNPJTipoCTe = QString::fromLatin1(p.nome);
            return;
        }
    c.CNPJEmitenteCTe = inf.text("rem/CNPJ");
    c.CNPJTipoCTe = QStringLiteral("Remetente");
}

// The billing group (cobr) of either kind: its invoice element and its duplicates.
void leCobranca(const XmlElement& cobr, DocumentoLido& d)
{
    const XmlElement fat = cobr.child("fat");
    // The last value records whether the invoice element exists, which tells an absent invoice
    // from one with empty fields.
    d.fatura = {fat.text("nFat"), fat.text("vOrig"), fat.text("vDesc"), fat.text("vLiq"), !fat.isNull()};
    for (const XmlElement& dup : cobr.children("dup")) d.duplicatas.push_back({dup.text("nDup"), dup.text("dVenc"), dup.text("vDup")});
}

// Fills the header, volumes and billing of an NF-e. V1 takes the issuer's CNPJ only, where the
// others fall back to the CPF, and stores the IPI total in ValorIPI instead of ValorIPINota. The
// Id is kept whole, while leCTe cuts its prefix.
void leNFe(const XmlElement& inf, Geracao geracao, DocumentoLido& d)
{
    CabecalhoDocumento& c = d.cabecalho;
    c.CNPJEmitente = geracao == Geracao::V1 ? inf.text("emit/CNPJ") : cnpjOuCpf(inf.child("emit"));
    c.CNPJDestinatario = cnpjOuCpf(inf.child("dest"));
    c.ChaveAcessoNFe = inf.attribute("Id");
    // The 2.00 layout has only the day of emission (dEmi), no dhEmi.
    const XmlElement ide = inf.child("ide");
    // The choice rests on the presence of dhEmi, not on its text: an empty dhEmi does not fall
    // back to dEmi.
    c.DataEmissao = dataDoLeiaute(ide.child("dhEmi").isNull() ? ide.text("dEmi") : ide.text("dhEmi"));
    c.NumeroNota = ide.text("nNF");
    c.Serie = ide.text("serie");
    c.Especie = ide.text("mod");
    const XmlElement tot = inf.child("total/ICMSTot");
    c.ValorTotal = tot.text("vNF");
    c.TotalProdutos = tot.text("vProd");
    c.Descontos = tot.text("vDesc");
    c.DespesasAcessorias = tot.text("vOutro");
    c.ValorFrete = tot.text("vFrete");
    c.SubstituicaoICMS = tot.text("vST");
    (geracao == Geracao::V1 ? c.ValorIPI : c.ValorIPINota) = tot.text("vIPI");

    const XmlElement transp = inf.child("transp");
    for (const XmlElement& v : transp.children("vol")) d.volumes.push_back({v.text("esp"), v.text("pesoB"), v.text("pesoL")});
    // With no volume the weights and the species are left untouched, not set to zero.
    if (!d.volumes.empty()) {
        c.PesoBruto = soma(d.volumes, &Volume::pesoBruto);
        c.PesoLiquido = soma(d.volumes, &Volume::pesoLiquido);
        // Weights are added up but the species cannot be, so the last volume's stands for the
        // whole note.
        c.EspVol = d.volumes.back().especie;
    }
    c.PlacaTransporte = transp.text("veicTransp/placa");
    c.UFTransportadora = transp.text("transporta/UF");

    leCobranca(inf.child("cobr"), d);
}

// The rows from the first element of that name in infDoc on.
template <typename F>
void aPartirDo(const XmlElement& infDoc, const char* nome, F&& linha)
{
    for (XmlElement e = infDoc.child(nome); !e.isNull(); e = e.nextSibling()) linha(e);
}

// Builds a reference from the key alone, before it is matched to anything. Series, number and
// model are the key's slices with their leading zeros, as in "000001234"; the date and the value
// stay unset, as the key holds neither a full date nor an amount.
DocumentoReferenciado naoEncontrado(const QString& chave, DocumentoReferenciado::Origem origem, const char* especie)
{
    const FatiasChave f = fatiasChave(chave);
    DocumentoReferenciado r;
    r.origem = origem;
    r.chave = chave;
    r.serie = f.serie;
    r.nota = f.numero;
    r.modelo = f.modelo;
    r.especie = QString::fromLatin1(especie);
    return r;
}

void leCTe(const XmlElement& inf, Geracao geracao, DocumentoLido& d)
{
    CabecalhoDocumento& c = d.cabecalho;
    c.CNPJEmitente = inf.text("emit/CNPJ");
    c.CNPJDestinatario = cnpjOuCpf(inf.child("dest"));
    const QString id = inf.attribute("Id");
    // 47 characters are the three-letter prefix plus the 44 digits of the key; an Id of another
    // length is kept as it is.
    c.ChaveAcessoNFe = id.size() == 47 ? id.mid(3) : id;
    const XmlElement ide = inf.child("ide");
    c.DataEmissao = dataDoLeiaute(ide.text("dhEmi"));
    c.NumeroNota = ide.text("nCT");
    c.Serie = ide.text("serie");
    c.Especie = QStringLiteral("57");
    c.ValorTotal = c.valorServico = inf.text("vPrest/vTPrest");
    c.CFOP = ide.text("CFOP");
    const QString zero = QStringLiteral("0");
    // These totals are not read from a CT-e, so they get the text "0" rather than an empty one.
    c.TotalProdutos = c.Descontos = c.DespesasAcessorias = c.ValorFrete = c.SubstituicaoICMS = c.ValorIPINota = c.ValorIPI = zero;
    c.PesoBruto = c.PesoLiquido = c.EspVol = zero;
    if (geracao == Geracao::V1) {
        // Must follow the zeros above, which would otherwise fill the field again; ValorIPI keeps
        // its "0".
        c.ValorIPINota.clear();
        tomador(inf, c);
    } else {
        c.cMunicipioOrigem = ide.text("cMunIni");
        c.cMunicipioDestino = ide.text("cMunFim");
        c.UFIni = ide.text("UFIni");
        c.UFFim = ide.text("UFFim");
    }
    for (const XmlElement& comp : inf.child("vPrest").children("Comp")) d.componentes.push_back({comp.text("xNome"), comp.text("vComp")});
    d.icmsCTe = retornaICMSCTe(inf.child("imp"));
    // The carrier's own invoice and duplicates, which the title step reads.
    leCobranca(inf.child("infCTeNorm/cobr"), d);

    const XmlElement infDoc = inf.child("infCTeNorm/infDoc");
    if (geracao == Geracao::V3) {
        aPartirDo(infDoc, "infNFe", [&](const XmlElement& e) {
            d.referenciados.push_back(naoEncontrado(e.text("chave"), DocumentoReferenciado::Origem::NFe, "NFe"));
        });
        const XmlElement comp = inf.child("infCteComp");
        if (!comp.isNull()) d.referenciados.push_back(naoEncontrado(comp.text("chCTe"), DocumentoReferenciado::Origem::CTeComplementado, "CTe"));
        // The newest generation ends here; the rows below, with their different contents, belong
        // to V1 and V2 only.
        return;
    }
    // The older forms: the paper notes first, then the NF-e, no complemented CT-e.
    aPartirDo(infDoc, "infNF", [&](const XmlElement& e) {
        DocumentoReferenciado r;
        r.origem = DocumentoReferenciado::Origem::NotaPapel;
        // Without this test a missing date would become "//", as dataDoLeiaute adds its bars to an
        // empty text too.
        r.dataEmissao = e.child("dEmi").isNull() ? QString() : dataDoLeiaute(e.text("dEmi"));
        r.serie = e.text("serie");
        r.nota = e.text("nDoc");
        r.modelo = e.text("mod");
        r.valor = e.text("vNF");
        // Other models leave the species empty.
        if (r.modelo == QLatin1String("01") || r.modelo == QLatin1String("1")) r.especie = QStringLiteral("NF");
        else if (r.modelo == QLatin1String("04") || r.modelo == QLatin1String("4")) r.especie = QStringLiteral("NFP");
        d.referenciados.push_back(r);
    });
    aPartirDo(infDoc, "infNFe", [&](const XmlElement& e) {
        // Unlike the V3 rows, only the key is read here: it is not sliced, so series and number
        // stay empty, and the model holds the text "NFe" instead of the key's digits.
        DocumentoReferenciado r;
        r.chave = e.text("chave");
        r.especie = r.modelo = QStringLiteral("NFe");
        d.referenciados.push_back(r);
    });
}

} // namespace

// `raiz` is the element that encloses NFe or CTe, not that element itself. Items are not included;
// for an NF-e they come from leItens on the same root.
DocumentoLido leDocumento(const XmlElement& raiz, TipoDocumento tipo, Geracao geracao)
{
    DocumentoLido d;
    d.tipo = tipo;
    d.geracao = geracao;
    if (tipo == TipoDocumento::NFe) leNFe(raiz.child("NFe/infNFe"), geracao, d);
    else leCTe(raiz.child("CTe/infCte"), geracao, d);
    return d;
}

std::vector<ItemDocumento> leItens(const XmlElement& raiz, Geracao geracao)
{
    std::vector<ItemDocumento> itens;
    const XmlElement inf = raiz.child("NFe/infNFe");
    for (const XmlElement& det : inf.children("det")) {
        const XmlElement prod = det.child("prod");
        const XmlElement imposto = det.child("imposto");
        // The values go in by position and most are plain text, so a changed member order in
        // ItemDocumento would still compile and put them in the wrong fields. The generation
        // matters only to the ICMS, whose reductions are kept for V3 alone.
        itens.push_back({det.attribute("nItem"), prod.text("cProd"), prod.text("xProd"), prod.text("NCM"), prod.text("CFOP"),
                         prod.text("uCom"), prod.text("qCom"), prod.text("vUnCom"), prod.text("vProd"), prod.text("vFrete"),
                         prod.text("vDesc"), prod.text("vOutro"), prod.text("xPed"),
                         retornaICMSItem(imposto.child("ICMS"), geracao), retornaIPIItem(imposto.child("IPI")),
                         retornaPISItem(imposto.child("PIS")), retornaCOFINSItem(imposto.child("COFINS"))});
    }
    return itens;
}

} // namespace tulva::entry_notes::xml_import
