/*
 * Turns addresses, numbers and notes that were already read into e-mail lines, request fields and
 * carrier messages, with no state kept between calls. The NF-e and NFS-e lines share one address
 * rule, and an empty result from it also suppresses their subject and text. For a re-send, the
 * selection check, the question, the server path and the request fields choose by the same family
 * value, so a new family has to be handled in all four. Carrier notes are first grouped into
 * e-mails, and a group's list can then be placed in the message template by tag.
 */
#include "fiscal_docs/text/RegrasEmail.h"


namespace tulva::fiscal_docs::text {

namespace {

// The address lines shared by the NF-e and the NFS-e: the recipients go to EmailDestinatario and
// the carrier to EmailCCo; with one list only, that list is the recipient.
QStringList LinhasEnderecos(const QString& destinatarios, const QString& transportadora)
{
    if (!destinatarios.isEmpty() && !transportadora.isEmpty())
        return {QStringLiteral("EmailDestinatario=") + destinatarios, QStringLiteral("EmailCCo=") + transportadora};
    if (!destinatarios.isEmpty()) return {QStringLiteral("EmailDestinatario=") + destinatarios};
    if (!transportadora.isEmpty()) return {QStringLiteral("EmailDestinatario=") + transportadora};
    // The empty list is the signal both callers test before adding subject and text, so it must
    // stay free of any line.
    return {};
}

// Takes its own copy, so the caller's text keeps its commas: "a,b" comes back as "a;b" with the
// same length.
QString SemVirgula(QString s)
{
    return s.replace(QLatin1Char(','), QLatin1Char(';'));
}

} // namespace

// The address lines come first, then subject, text and the PDF line: five lines with both lists,
// four with one.
QStringList LinhasEmailNFe(const QString& destinatarios, const QString& transportadora, const QString& numero)
{
    QStringList l = LinhasEnderecos(destinatarios, transportadora);
    if (l.isEmpty()) return l;
    l << QStringLiteral("Assunto=NOTA FISCAL ELETRÔNICA : ") + numero
      << QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ")
      << QStringLiteral("AnexaPDF=1");
    return l;
}

// The separators are changed before the address rule runs. The change is one character for one, so
// it can't turn a filled list into an empty one. Both lists give four lines, one list gives three.
QStringList LinhasEmailNFSe(const QString& destinatarios, const QString& transportadora, const QString& numero)
{
    QStringList l = LinhasEnderecos(SemVirgula(destinatarios), SemVirgula(transportadora));
    if (l.isEmpty()) return l;
    l << QStringLiteral("Assunto=NOTA FISCAL DE SERVICO ELETRONICA : ") + numero
      << QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ");
    return l;
}

// Empty entries are dropped before joining so that no stray comma is left: "a", "", "b" give
// "emaildestinatario=a,b", and no address gives the bare "emaildestinatario=".
QString LinhaEmailCTe(const QStringList& enderecos)
{
    QStringList usados;
    for (const QString& e : enderecos)
        if (!e.isEmpty()) usados << e;
    return QStringLiteral("emaildestinatario=") + usados.join(QLatin1Char(','));
}

QString VerificaSelecaoReenvioEmail(FamiliaEmail familia, const QList<QPair<QString, QString>>& documentos)
{
    struct Textos {
        const char* nenhum;
        const char* prefixo;
        const char* sufixo;
    };
    // The texts are plain char pointers to UTF-8 literals, so they must pass through fromUtf8
    // where they are used; a Latin-1 conversion would spoil the accents.
    static const Textos nfe{"Atenção! Selecione uma nota para prosseguir! ", "Para a(s) nota(s) ",
                            " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de notas "
                            "fiscais Autorizadas ou Canceladas! "};
    static const Textos cte{"Atenção! Selecione uma CTe para prosseguir! ", "Para a(s) cte(s) ",
                            " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de CTes "
                            "Autorizadas ou Canceladas! "};
    static const Textos mdfe{"Atenção! Selecione uma MDFe para prosseguir! ", "Para a(s) mdfe(s) ",
                             " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de MDFes "
                             "Autorizadas ou Canceladas! "};
    static const Textos nfse{"Atenção! Selecione uma NFS-e para prosseguir! ", "Para a(s) NFSe(s) ",
                             " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de NFSes "
                             "Autorizadas ou Canceladas! "};
    const Textos& t = familia == FamiliaEmail::NFe ? nfe : familia == FamiliaEmail::CTe ? cte
                    : familia == FamiliaEmail::MDFe ? mdfe : nfse;
    if (documentos.isEmpty()) return QString::fromUtf8(t.nenhum);
    QStringList recusados;
    // The test is case sensitive, and an empty situation is refused too. With 10 in "A", 11 in "R"
    // and 12 with no situation, the warning names "11,12"; a single refused document is enough to
    // hold back the whole selection.
    for (const auto& [numero, situacao] : documentos)
        if (!situacao.startsWith(QLatin1Char('A')) && !situacao.startsWith(QLatin1Char('C'))) recusados << numero;
    if (recusados.isEmpty()) return {};
    return QString::fromUtf8(t.prefixo) + recusados.join(QLatin1Char(',')) + QString::fromUtf8(t.sufixo);
}

QString PerguntaReenvioEmail(FamiliaEmail familia)
{
    // NF-e leaves the switch and takes the return after it, so the function has a value to return
    // on any path.
    switch (familia) {
    case FamiliaEmail::MDFe: return QStringLiteral("Deseja reenviar o email da MDFe?");
    case FamiliaEmail::CTe: return QStringLiteral("Deseja reenviar o email da CTe?");
    case FamiliaEmail::NFSe: return QStringLiteral("Deseja reenviar o email da NFS-e?");
    case FamiliaEmail::NFe: break;
    }
    return QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?");
}

QString CaminhoEmail(FamiliaEmail familia)
{
    // The path and the fields of CamposPedidoEmail must be asked for with the same family, because
    // the NFS-e request has field names of its own.
    switch (familia) {
    case FamiliaEmail::CTe: return QStringLiteral("/ManagerAPIWeb/cte/email");
    case FamiliaEmail::MDFe: return QStringLiteral("/ManagerAPIWeb/mdfe/email");
    case FamiliaEmail::NFSe: return QStringLiteral("/ManagerAPIWeb/nfse/email");
    case FamiliaEmail::NFe: break;
    }
    return QStringLiteral("/ManagerAPIWeb/nfe/email");
}

console::CamposEdoc CamposPedidoEmail(FamiliaEmail familia, const PedidoEmail& p)
{
    const QString vazio = QStringLiteral("");
    // The NFS-e leaves early because its request is built differently: the address goes in
    // EmailTomador, the document is named by Handle with the company's CNPJ and city, and there is
    // no AnexaPDF field.
    if (familia == FamiliaEmail::NFSe)
        return {{QStringLiteral("EmailTomador"), p.endereco},
                {QStringLiteral("Handle"), p.chaveOuHandle},
                {QStringLiteral("CNPJ"), p.cnpj},
                {QStringLiteral("NomeCidade"), p.nomeCidade},
                {QStringLiteral("EmailCCo"), vazio},
                {QStringLiteral("EmailCC"), vazio},
                {QStringLiteral("Assunto"), QStringLiteral("Envio de Nota de Serviço Eletronica - ") + p.numero},
                {QStringLiteral("Texto"),
                 QStringLiteral("Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: ") + p.numero}};
    QString assunto, texto;
    // Only NF-e reaches the default branch, as NFS-e has already returned. The MDF-e subject
    // carries no number, so p.numero has no effect for that family.
    switch (familia) {
    case FamiliaEmail::CTe:
        assunto = QStringLiteral("Envio de Conhecimento Transporte Eletrônico CT-e: ") + p.numero;
        texto = QStringLiteral("Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico");
        break;
    case FamiliaEmail::MDFe:
        assunto = QStringLiteral("Envio de Manifesto Eletrônico de Documentos Fiscais");
        texto = QStringLiteral("Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais");
        break;
    default:
        assunto = QStringLiteral("NOTA FISCAL ELETRÔNICA : ") + p.numero;
        texto = QStringLiteral("Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica");
        break;
    }
    return {{QStringLiteral("EmailDestinatario"), p.endereco},
            {QStringLiteral("ChaveNota"), p.chaveOuHandle},
            {QStringLiteral("EmailCCo"), vazio},
            {QStringLiteral("EmailCC"), vazio},
            {QStringLiteral("Assunto"), assunto},
            {QStringLiteral("Texto"), texto},
            {QStringLiteral("AnexaPDF"), QStringLiteral("1")}};
}

// The search runs over the original text while the result grows in a separate one. A value that
// contains the tag itself is therefore not replaced again, and the loop ends.
QString SubstituiTag(QString texto, const QString& tag, const QString& valor)
{
    // An empty tag would be found at the current position without moving forward, and the loop
    // below would never end.
    if (tag.isEmpty()) return texto;
    // The value is inserted as it stands: a "\" or "$" in it is no replacement pattern.
    QString saida;
    qsizetype de = 0;
    for (;;) {
        const qsizetype em = texto.indexOf(tag, de, Qt::CaseInsensitive);
        if (em < 0) break;
        saida += QStringView(texto).mid(de, em - de);
        saida += valor;
        // Continues after the tag found. In "A<x>B" the tag "<x>" is at 1, so "A" and the value
        // are written, the position becomes 4, and the tail adds "B".
        de = em + tag.size();
    }
    saida += QStringView(texto).mid(de);
    return saida;
}

// Six labelled lines and an empty one. Weight and value are inserted as the texts they already
// are; an invalid date leaves its label with nothing after it.
QString EntradaNotaTransportadora(const NotaTransportadora& n)
{
    const QString fim = QStringLiteral("\r\n");
    return QStringLiteral("     Pedido: ") + n.pedido + fim + QStringLiteral("     Nota: ") + n.nota + fim
           + QStringLiteral("     Data: ") + n.emissao.toString(QStringLiteral("dd/MM/yyyy")) + fim
           + QStringLiteral("     Chave de Acesso: ") + n.chave + fim + QStringLiteral("     Peso Bruto: ") + n.pesoBruto
           + QStringLiteral(" Kg ") + fim + QStringLiteral("     Valor Total: R$ ") + n.valorTotal + fim + fim;
}

// Only neighbouring notes are compared, so the input order decides the groups. A romaneio with 23
// notes gives groups of 10, 10 and 3, the first two ending in "CONTINUE..."; one with exactly 10
// gives a single group without it.
QList<GrupoTransportadora> AgrupaNotasTransportadora(const QList<NotaTransportadora>& notas)
{
    QList<GrupoTransportadora> grupos;
    GrupoTransportadora atual;
    for (qsizetype i = 0; i < notas.size(); ++i) {
        const NotaTransportadora& n = notas.at(i);
        // A count of zero marks a fresh group, which takes its romaneio and carrier from its first
        // note.
        if (atual.notas == 0) {
            atual.romaneio = n.romaneio;
            atual.transportadora = n.transportadora;
        }
        atual.lista += EntradaNotaTransportadora(n);
        ++atual.notas;
        const bool ultima = i + 1 == notas.size();
        // The last-note test must come first: it keeps the look at the next note inside the list.
        const bool outroRomaneio = !ultima && notas.at(i + 1).romaneio != n.romaneio;
        if (ultima || outroRomaneio || atual.notas > 9) {
            if (atual.notas > 9 && !ultima && !outroRomaneio) atual.lista += QStringLiteral("CONTINUE...");
            grupos.append(atual);
            atual = GrupoTransportadora();
        }
    }
    // Nothing is left over in the open group here, since the last note closes it. An empty input
    // gives an empty result.
    return grupos;
}

QString TextoEmailTransportadora(QString texto, const QString& placa, qint64 romaneio, const QString& empresa,
                                 const QString& transportadora, const QString* lista)
{
    texto = SubstituiTag(texto, QStringLiteral("<placa_veiculo>"), placa);
    texto = SubstituiTag(texto, QStringLiteral("<sequencial_romaneio>"), QString::number(romaneio));
    texto = SubstituiTag(texto, QStringLiteral("<razao_social_empresa>"), empresa);
    texto = SubstituiTag(texto, QStringLiteral("<razao_social_transportadora>"), transportadora);
    // A null list leaves the tag in the text, while an empty one removes it. The list goes in
    // last, so tag-like text inside a note is not expanded.
    if (lista) texto = SubstituiTag(texto, QStringLiteral("<lista_dados_notas>"), *lista);
    return texto;
}

} // namespace tulva::fiscal_docs::text
