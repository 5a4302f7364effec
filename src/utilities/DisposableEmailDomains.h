#pragma once

#include <string_view>

namespace Utilities {

/// Services that hand out throw-away mail addresses. An entry with a dot rejects that very host. One without rejects
/// every host whose first label contains it, so it must not occur in the name of any ordinary provider.
inline constexpr std::string_view disposableEmailDomains[] = {
    // clang-format off
    "10minutemail", "guerrillamail", "mailinator", "spamgourmet", "throwawaymail", "trashmail", "yopmail",

    "0-mail.com", "0815.ru", "0clickemail.com", "10mail.org", "1secmail.com", "1secmail.net", "1secmail.org",
    "20minutemail.com", "2prong.com", "33mail.com", "anonbox.net", "anonymbox.com", "antispam.de", "armyspy.com",
    "binkmail.com", "bobmail.info", "bugmenot.com", "bumpymail.com", "burnermail.io", "byom.de", "chammy.info",
    "cool.fr.nf", "courriel.fr.nf", "crazymailing.com", "cuvox.de", "dayrep.com", "deadaddress.com", "despam.it",
    "devnullmail.com", "discard.email", "discardmail.com", "discardmail.de", "disposableaddress.com",
    "disposableinbox.com", "dispostable.com", "dodgeit.com", "dodgit.com", "dontreg.com", "dropmail.me",
    "dump-email.info", "dumpyemail.com", "e4ward.com", "einrot.com", "emailfake.com", "emailias.com", "emailondeck.com",
    "emailsensei.com", "emailtemporanea.net", "emailtemporario.com.br", "emailwarden.com", "emltmp.com", "eyepaste.com",
    "fakeinbox.com", "fakemail.net", "fakemailgenerator.com", "filzmail.com", "fleckens.hu", "generator.email",
    "getairmail.com", "getnada.com", "gishpuppy.com", "grr.la", "gustr.com", "haltospam.com", "harakirimail.com",
    "hidemail.de", "hulapla.de", "imgof.com", "inboxalias.com", "inboxbear.com", "inboxkitten.com", "incognitomail.com",
    "incognitomail.org", "jetable.com", "jetable.fr.nf", "jetable.net", "jetable.org", "jourrapide.com", "kasmail.com",
    "killmail.com", "klzlk.com", "koszmail.pl", "kurzepost.de", "letthemeatspam.com", "lroid.com", "mail-temporaire.fr",
    "mail.tm", "mail7.io", "mailcatch.com", "maildrop.cc", "maileater.com", "mailexpire.com", "mailforspam.com",
    "mailfreeonline.com", "mailin8r.com", "mailinater.com", "mailmetrash.com", "mailmoat.com", "mailnesia.com",
    "mailnull.com", "mailpoof.com", "mailsac.com", "mailscrap.com", "mailshell.com", "mailslite.com", "mailtemp.info",
    "mailtothis.com", "mailzilla.com", "meltmail.com", "mintemail.com", "minuteinbox.com", "moakt.com", "mohmal.com",
    "moncourrier.fr.nf", "monemail.fr.nf", "monmail.fr.nf", "mt2015.com", "mvrht.com", "mytemp.email", "nada.email",
    "neverbox.com", "no-spam.ws", "nobulk.com", "noclickemail.com", "nomail.xl.cx", "nospam.ze.tc", "nospamfor.us",
    "nowmymail.com", "objectmail.com", "oneoffemail.com", "onewaymail.com", "owlymail.com", "pokemail.net",
    "pookmail.com", "proxymail.eu", "quickinbox.com", "rcpt.at", "reallymymail.com", "recode.me", "rhyta.com",
    "rmqkr.net", "safetymail.info", "selfdestructingmail.com", "sendspamhere.com", "sharklasers.com", "shortmail.net",
    "slopsbox.com", "sneakemail.com", "sofort-mail.de", "sogetthis.com", "spam.la", "spam4.me", "spamavert.com",
    "spambob.com", "spambog.com", "spambog.de", "spambog.ru", "spambox.us", "spamcero.com", "spamday.com", "spamex.com",
    "spamfree24.org", "spamherelots.com", "spamhereplease.com", "spamhole.com", "spamify.com", "spaml.com",
    "spammotel.com", "spamspot.com", "spamthisplease.com", "speed.1s.fr", "superrito.com", "suremail.info",
    "teleworm.us", "temp-mail.io", "temp-mail.org", "temp-mail.ru", "tempail.com", "tempemail.com", "tempemail.net",
    "tempinbox.com", "tempmail.com", "tempmail.de", "tempmail.net", "tempmail.plus", "tempmailaddress.com",
    "tempmailer.com", "tempmailo.com", "tempomail.fr", "temporaryemail.net", "temporaryinbox.com", "tempr.email",
    "thankyou2010.com", "thisisnotmyrealemail.com", "throwam.com", "tmail.ws", "tmpmail.net", "tmpmail.org",
    "tradermail.info", "trash-mail.at", "trash-mail.com", "trash-mail.de", "trash2009.com", "trashdevil.com",
    "trashymail.com", "trbvm.com", "tyldd.com", "veryrealemail.com", "wegwerfadresse.de", "wegwerfemail.de",
    "wegwerfmail.de", "wegwerfmail.net", "wegwerfmail.org", "wh4f.org", "whyspam.me", "willselfdestruct.com",
    "wuzup.net", "yepmail.net", "zetmail.com", "zippymail.info", "zoemail.org",
    // clang-format on
};

} // namespace Utilities
